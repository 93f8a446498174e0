#include <searchcore/critereenummonth.h>

#include <searchcore/queryvisitor.h>

#include <QtCore/QCoreApplication>

namespace {

// The names shown, in the order of the values; in French, the values themselves.
const char *const nomsMois[] = {
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Janvier"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Février"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Mars"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Avril"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Mai"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Juin"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Juillet"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Août"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Septembre"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Octobre"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Novembre"),
    //: Month. The French name is also the value searches store; the translation is only shown.
    QT_TRANSLATE_NOOP("CritereEnumMonth", "Décembre"),
};

} // namespace

CritereEnumMonth::CritereEnumMonth(const FieldDescriptor *descripteur)
    : CritereEnum(descripteur)
{
}

CritereEnumMonth *CritereEnumMonth::clone() const { return new CritereEnumMonth(*this); }
void CritereEnumMonth::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
QStringList CritereEnumMonth::availableValues() const { return mois(); }
QString CritereEnumMonth::nomEnumeration() const { return QStringLiteral("Month"); }

QString CritereEnumMonth::libelle(const QString &valeur) const
{
    // Looked up at each call, so that a change of language shows at once.
    const qsizetype rang = mois().indexOf(valeur);
    if (rang < 0)
        return valeur;
    return QCoreApplication::translate("CritereEnumMonth", nomsMois[rang]);
}

QStringList CritereEnumMonth::mois()
{
    // Stored values, hence never translated (see CritereEnumDOW::jours()).
    return {QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
            QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
            QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
            QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
}
