#include "platform/qt/qt_text.h"

#include <QFile>

QString FromCoreText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToCoreText(const QString& text) {
    return text.toLatin1().toStdString();
}

// On Windows the core keeps paths in UTF-8 (platform/native_path.h); QFile's names there are in
// the ANSI code page, which holds only some letters.
QString FromCorePath(const std::string& path) {
#if defined(Q_OS_WIN)
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
#else
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
#endif
}

std::string ToCorePath(const QString& path) {
#if defined(Q_OS_WIN)
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString WithoutAccessKeys(QString text) {
    return text.remove(QLatin1Char('&'));
}
