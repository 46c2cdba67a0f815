// The stage that the editor offers where the stage file has none.
#pragma once

namespace karto {

class TStageDocument;

// Density and enemy numbers depend on the document's stage number. The stage-in picture is kept.
void MakeRandomStage(TStageDocument& document);

}  // namespace karto
