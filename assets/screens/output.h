// The frame of the baking tools: their arguments, their files and their failures.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace tarnvik::art {

// The build's assets folder, where the sheets are read and the pictures written.
class TAssetFolder {
 public:
  explicit TAssetFolder(QString path);

  [[nodiscard]] QImage Sheet(const QString& item) const;
  // The name's extension chooses the format. Throws when the file cannot be written.
  void Save(const QString& name, const QImage& picture) const;

 private:
  QString FPath;
};

// Runs `bake` on the folder named on the command line and gives the process's exit code.
int RunTool(int argc, char** argv, const std::function<void(const TAssetFolder&)>& bake);

}  // namespace tarnvik::art
