#include <searchcore/critereenummonth.h>

#include <searchcore/queryvisitor.h>

CritereEnumMonth::CritereEnumMonth(const FieldDescriptor *descripteur)
    : CritereEnum(descripteur)
{
}

CritereEnumMonth *CritereEnumMonth::clone() const { return new CritereEnumMonth(*this); }
void CritereEnumMonth::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
QStringList CritereEnumMonth::availableValues() const { return mois(); }
QString CritereEnumMonth::nomEnumeration() const { return QStringLiteral("Month"); }

QStringList CritereEnumMonth::mois()
{
    // Stored values, hence never translated (see CritereEnumDOW::jours()).
    return {QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
            QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
            QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
            QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
}
