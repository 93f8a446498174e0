/*
 * Returns the source text wrapped by marquer() for the listed contexts, and a null QString for any
 * other context, which Qt's translate() takes as "not found" before falling back to the source
 * text.
 */
#include "traducteurmarquant.h"

TraducteurMarquant::TraducteurMarquant(const char *contexte)
    : mContextes {QByteArray(contexte)}
{
}

TraducteurMarquant::TraducteurMarquant(const QByteArrayList &contextes)
    : mContextes(contextes)
{
}

QString TraducteurMarquant::translate(const char *contexte, const char *source, const char *,
                                      int) const
{
    if (mContextes.contains(QByteArray(contexte)))
        return marquer(QString::fromUtf8(source));
    return QString();
}

QString TraducteurMarquant::marquer(const QString &texte)
{
    return QStringLiteral("⟪") + texte + QStringLiteral("⟫");
}
