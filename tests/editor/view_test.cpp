#include <QImage>

#include "editor/editor_test.h"
#include "editor/view/stage_view.h"
#include "platform/graphics/picture.h"

namespace karto {
namespace {

using testing::ElementsAre;

constexpr TPixel White = 0xFFFF;
constexpr TPixel Black = 0;

class StageView : public TDocumentTest {
 protected:
  StageView() {
    Document.Engine.SetSurface(&Surface);
    Tools.ToolMode = TToolMode::Pencil;
  }

  static void WriteWhitePicture(const char* file) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(file));
  }

  TPixel Drawn(int x, int y) {
    View.Draw(0);
    return Surface.Pixel(x, y);
  }

  // The smallest rectangle that holds all that `change` alters on the surface.
  TRect AreaChangedBy(const std::function<void()>& change) {
    View.Draw(0);
    const TDirectDrawSurface before = Surface;
    change();
    View.Draw(0);
    TRect area{640, 480, 0, 0};
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if (before.Pixel(x, y) != Surface.Pixel(x, y)) area = RectUnion(area, Bounds(x, y, 1, 1));
      }
    }
    return area;
  }

  TScratchFolder Folder;
  TDirectDrawSurface Surface{640, 480};
  TStageView View{Document, Tools, "Map"};
};

TEST_F(StageView, ThePictureRepeatsAsAskedAndTheColourFillsTheRest) {
  WriteWhitePicture("Map/white.bmp");
  View.Background.SetBGBitmap("WHITE.BMP");
  const auto corners = [this] {
    return std::array{Drawn(299, 199), Drawn(639, 0), Drawn(0, 200), Drawn(639, 479)};
  };
  EXPECT_THAT(corners(), ElementsAre(White, Black, Black, Black));
  Document.Options.BGHTile = true;
  EXPECT_THAT(corners(), ElementsAre(White, White, Black, Black));
  Document.Options.BGVTile = true;
  EXPECT_THAT(corners(), ElementsAre(White, White, White, White));
}

TEST_F(StageView, APictureOutsideItsFolderOrADamagedOneCountsAsMissing) {
  WriteWhitePicture("secret.bmp");
  WriteWhitePicture("Map/white.bmp");
  WriteText("Map/bad.jpg", "no picture");
  for (const std::string& name :
       {std::string("..\\secret.bmp"), std::filesystem::absolute("secret.bmp").string()}) {
    View.Background.SetBGBitmap(name);
    EXPECT_EQ(Drawn(0, 0), Black) << name;
  }
  View.Background.SetBGBitmap("white.bmp");
  EXPECT_THROW(View.Background.SetBGBitmap("bad.jpg"), EInvalidGraphic);
  EXPECT_NO_THROW(View.Background.SetBGBitmap("bad.jpg"));
  EXPECT_EQ(Drawn(0, 0), Black);
}

TEST_F(StageView, CellsShadowsAndMarksLandOnTheirPixels) {
  Document.Options.BGColor = 0x808080;
  const TRect wall = AreaChangedBy([this] { SetObject(2, 3, ChipSteel); });
  EXPECT_TRUE(RectInside({32, 48, 49, 65}, wall) && RectInside(wall, {32, 48, 64, 80}));
  EXPECT_EQ(AreaChangedBy([this] { Tools.SetShowAll(false); }), wall);
  EXPECT_EQ(AreaChangedBy([this] { Select({1, 1}, {4, 2}); }), (TRect{16, 16, 80, 48}));
  EXPECT_TRUE(RectInside({80, 80, 560, 400}, AreaChangedBy([this] { View.ShowGrid = true; })));
  const TRect info = AreaChangedBy([this] { View.ShowInfo = true; });
  EXPECT_TRUE(info.Bottom > 72 && info.Bottom <= 96);
}

TEST_F(StageView, TimeLeftOverCarriesIntoTheNextFrame) {
  SetGround(0, 0, ChipWater);
  for (int i = 0; i < 14 * 16; ++i) View.Advance(1);
  EXPECT_EQ(Ground(0, 0), ChipWater);
  View.Advance(1);
  EXPECT_EQ(Ground(0, 0), ChipWater + 1);
}

}  // namespace
}  // namespace karto
