#include <searchcore/critereenumdow.h>

#include <searchcore/queryvisitor.h>

#include <QtCore/QCoreApplication>

namespace {

// The names shown, in the order of the values; in French, the values themselves.
const char *const nomsJours[] = {
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Lundi"),
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Mardi"),
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Mercredi"),
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Jeudi"),
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Vendredi"),
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Samedi"),
    //: Weekday. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumDOW", "Dimanche"),
};

} // namespace

CritereEnumDOW::CritereEnumDOW(const FieldDescriptor *descripteur)
    : CritereEnum(descripteur)
{
}

CritereEnumDOW *CritereEnumDOW::clone() const { return new CritereEnumDOW(*this); }
void CritereEnumDOW::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
QStringList CritereEnumDOW::availableValues() const { return jours(); }
QString CritereEnumDOW::nomEnumeration() const { return QStringLiteral("DOW"); }

QString CritereEnumDOW::libelle(const QString &valeur) const
{
    // Looked up at each call, so that a change of language shows at once.
    const qsizetype rang = jours().indexOf(valeur);
    if (rang < 0)
        return valeur;
    return QCoreApplication::translate("CritereEnumDOW", nomsJours[rang]);
}

QStringList CritereEnumDOW::jours()
{
    // Stored values, hence never translated: a search saved under one
    // language must still match under another. libelle() gives the name shown.
    return {QStringLiteral("Lundi"),    QStringLiteral("Mardi"),  QStringLiteral("Mercredi"),
            QStringLiteral("Jeudi"),    QStringLiteral("Vendredi"), QStringLiteral("Samedi"),
            QStringLiteral("Dimanche")};
}
