#include <searchcore/critereenumdow.h>

#include <searchcore/queryvisitor.h>

CritereEnumDOW::CritereEnumDOW(const FieldDescriptor *descripteur)
    : CritereEnum(descripteur)
{
}

CritereEnumDOW *CritereEnumDOW::clone() const { return new CritereEnumDOW(*this); }
void CritereEnumDOW::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
QStringList CritereEnumDOW::availableValues() const { return jours(); }
QString CritereEnumDOW::nomEnumeration() const { return QStringLiteral("DOW"); }

QStringList CritereEnumDOW::jours()
{
    // Stored values, hence never translated: a search saved under one
    // language must still match under another.
    return {QStringLiteral("Lundi"),    QStringLiteral("Mardi"),  QStringLiteral("Mercredi"),
            QStringLiteral("Jeudi"),    QStringLiteral("Vendredi"), QStringLiteral("Samedi"),
            QStringLiteral("Dimanche")};
}
