// Reads a stage from the hand-written text form that README.md describes.
#pragma once

#include "stage/stage_data.h"

#include <string>

namespace tarnvik {

// Throws std::runtime_error, "<fileName>:<line>: error: <what>", at the first mistake.
TStageData ParseStageSource(const std::string& fileName, const std::string& text);

}  // namespace tarnvik
