#ifndef TBQ_EXCEPTIONS_OPENFILEEXCEPTION_H
#define TBQ_EXCEPTIONS_OPENFILEEXCEPTION_H

#include <tbqexceptions/exception.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QIODevice>

namespace TBQ {
namespace Exceptions {

/**
 * A file could not be opened.
 *
 * Thrown through BOOST_THROW_EXCEPTION, so that the throwing function, file
 * and line travel with it. The message names the file and the open mode in
 * French, for instance:
 *     Impossible d'ouvrir le fichier « /tmp/a.qse » en lecture seule.
 */
class TBQEXCEPTIONS_EXPORT OpenFileException : public Exception
{
    Q_DECLARE_TR_FUNCTIONS(TBQ::Exceptions::OpenFileException)

public:
    OpenFileException(const QString &fileName, QIODevice::OpenMode mode);
    ~OpenFileException() noexcept override;

    QString fileName() const;
    QIODevice::OpenMode openMode() const;

    /// French words for an open mode, e.g. "en lecture seule".
    static QString describeMode(QIODevice::OpenMode mode);

private:
    QString mFileName;
    QIODevice::OpenMode mMode;
};

} // namespace Exceptions
} // namespace TBQ

#endif
