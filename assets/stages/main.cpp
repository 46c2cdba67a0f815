// bake_stages <assets folder> <stage source>...: writes play/Stage.Dat, one record for each source.
#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "stages/stage_source.h"

#include <iostream>

int main(int argc, char** argv) try {
  using namespace tarnvik;
  if (argc < 3) {
    throw std::runtime_error("usage: bake_stages <assets folder> <stage source>...");
  }
  TByteWriter records;
  for (const std::string source : std::span(argv + 2, argv + argc)) {
    const auto text = ReadTextFile(source);
    if (!text) {
      throw std::runtime_error("cannot read " + source);
    }
    records.Bytes(EncodeStage(ParseStageSource(source, *text)));
  }
  const auto output = std::filesystem::path(argv[1]) / "play" / StageFileName;
  if (!ReplaceFile(output, records.Data())) {
    throw std::runtime_error("cannot write " + output.string());
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
