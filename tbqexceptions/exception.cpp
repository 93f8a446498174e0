#include <tbqexceptions/exception.h>

namespace TBQ {
namespace Exceptions {

Exception::Exception(const QString &message)
    : mMessage(message)
    , mUtf8(message.toUtf8())
{
}

Exception::Exception(const Exception &other) = default;

Exception &Exception::operator=(const Exception &other) = default;

Exception::~Exception() noexcept = default;

const char *Exception::what() const noexcept
{
    // constData() of an empty QByteArray is still a valid "" string.
    return mUtf8.constData();
}

QString Exception::whatQString() const
{
    return mMessage;
}

void Exception::setMessage(const QString &message)
{
    mMessage = message;
    mUtf8 = message.toUtf8();
}

} // namespace Exceptions
} // namespace TBQ
