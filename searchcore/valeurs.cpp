/*
 * Decides whether a criterion bound holds a value, checking dates and times for validity and other
 * types by their text, and tells floating-point bounds apart.
 */
#include "valeurs_p.h"

#include <QtCore/QDateTime>
#include <QtCore/QVariant>

namespace Valeurs {

bool renseignee(const QVariant &valeur)
{
    if (!valeur.isValid() || valeur.isNull())
        return false;
    switch (valeur.metaType().id()) {
    case QMetaType::QDate:
        return valeur.toDate().isValid();
    case QMetaType::QTime:
        return valeur.toTime().isValid();
    case QMetaType::QDateTime:
        return valeur.toDateTime().date().isValid();
    default:
        // Any other type counts when its text is non-empty: an int 0 reads as "0" and counts.
        return !valeur.toString().isEmpty();
    }
}

bool estFlottant(const QVariant &valeur)
{
    const int type = valeur.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
}

} // namespace Valeurs
