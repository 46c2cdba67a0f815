#include "picture_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnvik::fuzz::FuzzPicture({data, size}, "Ground.jpg");
  return 0;
}
