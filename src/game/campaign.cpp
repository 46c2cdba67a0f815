#include "game/campaign.h"

#include "game/game.h"

namespace tarnvik {

void TCampaign::SaveGame() {
  const TGeneral& state = FGame.World.GameState;
  TSaveData data{.Mode = FGame.Mode,
                 .StartTime = GameStartTime,
                 .SaveTime = Now(),
                 .StartDifficulty = StartDifficulty,
                 .Level = static_cast<std::uint16_t>(state.Level()),
                 .CreditOption = static_cast<std::uint16_t>(FGame.Options.Credit),
                 .Credits = static_cast<std::uint16_t>(state.Credits()),
                 .StageIndex = StageIndex,
                 .StageNumber = StageNumber};
  FGame.Link().DescribeSession(data);
  for (int player = 1; player <= LocalPlayerCount; ++player)
    data.Players[player - 1] = state.GetPlayerInfo(player);
  if (FSaveFile.empty()) FSaveFile = UnusedSaveFile(FGame.DataFolder);
  SaveGameFile(FSaveFile, data);
}

void TCampaign::Resume(const std::filesystem::path& file, const TSaveData& data) {
  TGeneral& state = FGame.World.GameState;
  FSaveFile = file;
  GameStartTime = data.StartTime;
  StartDifficulty = data.StartDifficulty;
  state.SetDifficulty(data.Level);
  state.SetCredits(data.Credits);
  StageIndex = data.StageIndex;
  StageNumber = data.StageNumber;
  for (int player = 1; player <= LocalPlayerCount; ++player)
    state.SetPlayerInfo(player, data.Players[player - 1]);
  FGame.Screens.SetScreen(gsStageIn);
}

}  // namespace tarnvik
