#include "engine/draw_rect.h"
