#ifndef TBQ_EXCEPTIONS_EXCEPTION_H
#define TBQ_EXCEPTIONS_EXCEPTION_H

#include <tbqexceptions/tbqexceptions_export.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <boost/exception/exception.hpp>

#include <exception>

namespace TBQ {
namespace Exceptions {

/**
 * Base of every exception the libraries throw.
 *
 * It is both a std::exception, so that a plain catch (const std::exception&)
 * sees it, and a boost::exception, so that BOOST_THROW_EXCEPTION can attach
 * the throwing function, source file and line; boost::diagnostic_information()
 * then reports all of it.
 *
 * The message is French text meant for people; what() answers it in UTF-8.
 */
class TBQEXCEPTIONS_EXPORT Exception : public virtual std::exception,
                                       public virtual boost::exception
{
public:
    explicit Exception(const QString &message = QString());
    Exception(const Exception &other);
    Exception &operator=(const Exception &other);
    ~Exception() noexcept override;

    /// The message in UTF-8; valid as long as the exception lives.
    const char *what() const noexcept override;
    /// The message as the libraries wrote it.
    virtual QString whatQString() const;

protected:
    /// For subclasses whose message depends on data they set after the base.
    void setMessage(const QString &message);

private:
    QString mMessage;
    QByteArray mUtf8;
};

} // namespace Exceptions
} // namespace TBQ

#endif
