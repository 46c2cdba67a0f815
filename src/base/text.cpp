#include "base/text.h"

#include <QString>
#include <QStringConverter>

namespace tarnvik {

std::string GbkToUtf8(std::string_view gbk) {
  QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  return QString(decoder(QByteArrayView(gbk))).toStdString();
}

std::string Utf8ToGbk(std::string_view utf8) {
  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  const QString text = QString::fromUtf8(QByteArrayView(utf8));
  return QByteArray(encoder(text)).toStdString();
}

std::string CutGbk(std::string_view gbk, std::size_t maxBytes) {
  constexpr unsigned char FirstLeadByte = 0x81;
  std::size_t length = 0;
  while (length < gbk.size()) {
    const std::size_t next = length + (static_cast<unsigned char>(gbk[length]) >= FirstLeadByte ? 2 : 1);
    if (next > maxBytes) break;
    length = next;
  }
  return std::string(gbk.substr(0, length));
}

}  // namespace tarnvik
