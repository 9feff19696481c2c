#include "sitebuilder/core/PageFile.h"
#include "common/SystemError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "common/GbkText.h"

namespace sitebuilder {

QString decodePageBytes(const QByteArray &bytes)
{
    if (auto encoding = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*encoding).decode(bytes); // the mark itself is dropped
    // The declaration sits in the head; a look at the first few kilobytes is
    // enough and keeps a large page from being searched whole.
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?\\s*utf-?8"), QRegularExpression::CaseInsensitiveOption);
    if (charset.match(QString::fromLatin1(bytes.left(4096))).hasMatch())
        return QString::fromUtf8(bytes);
    return common::decodeGbk(bytes);
}

common::Outcome readPageDocument(const QString &path, QString &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return common::Outcome::failure(
            QStringLiteral("无法读取网页文件“%1”：%2").arg(path, common::readableReason(file.errorString())));
    document = decodePageBytes(file.readAll());
    return common::Outcome::success();
}

} // namespace sitebuilder
