#include "platform/graphics/surface.h"
