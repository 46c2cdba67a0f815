#include "platform/forms/application.h"

#include "platform/forms/plain_text.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarnvik {

namespace {

constexpr const char* ChineseProperty = "tarnvikChinese";
constexpr const char* FallbackFamily = "WenQuanYi Micro Hei";
constexpr int InterfacePixelSize = 12;

void TranslateStockTexts(TLanguage language) {
  const QString name = QStringLiteral("qtbase_zh_CN");
  delete qApp->findChild<QTranslator*>(name);
  if (language != TLanguage::Chinese) {
    return;
  }
  auto* translator = new QTranslator(qApp);
  translator->setObjectName(name);
  if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace

void SetUpApplication(std::string_view title, TLanguage language) {
  // Not the display name, which Qt would append to every caption.
  QApplication::setApplicationName(ToQString(title));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(NamedFont(FallbackFamily, InterfacePixelSize));
  qApp->setProperty(ChineseProperty, language == TLanguage::Chinese);
  TranslateStockTexts(language);
}

std::string ApplicationTitle() {
  return QApplication::applicationName().toStdString();
}

TLanguage ApplicationLanguage() {
  return qApp->property(ChineseProperty).toBool() ? TLanguage::Chinese : TLanguage::English;
}

QFont NamedFont(std::string_view family, int pixelSize) {
  QFont font;
  font.setFamilies({ToQString(family), QString::fromLatin1(FallbackFamily)});
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace tarnvik
