#ifndef SEARCHCORE_CRITEREDATETIME_H
#define SEARCHCORE_CRITEREDATETIME_H

#include <searchcore/critererange.h>

/**
 * A range whose bounds are moments: each side carries, with its rule and
 * value, a unit that says how to read the value.
 *
 * With Date, the value is a QDate; with Heure, a QTime; with DateHeure, a
 * QDateTime. With a period unit (Annees to Jours), the value is an int count
 * of periods from today: negative in the past, positive in the future, 0 for
 * the current day. AucuneUnite goes with sides that carry no value.
 */
class SEARCHCORE_EXPORT CritereDateTime : public CritereRange
{
public:
    /// Stored as these numbers; never renumber. Numbers without a name
    /// (9, for instance) are kept as they are, so that nothing read is lost.
    enum TimeUnits : int {
        AucuneUnite = 0,
        Annees = 4,
        Trimestres = 5,
        Mois = 6,
        Semaines = 7,
        Jours = 8,
        DateHeure = 14,
        Date = 15,
        Heure = 16
    };

    /// True for Annees to Jours.
    static bool isPeriode(int unite);

    TimeUnits uniteG() const;
    TimeUnits uniteD() const;

    using CritereRange::setOperateurD;
    using CritereRange::setOperateurG;
    /// Sets the left side with its unit; as CritereRange::setOperateurG().
    /// Unit numbers outside 0 to 255 are refused too.
    bool setOperateurG(int rule, const QVariant &valeur, int unite);
    /// Sets the right side with its unit; as CritereRange::setOperateurD().
    bool setOperateurD(int rule, const QVariant &valeur, int unite);

protected:
    explicit CritereDateTime(const FieldDescriptor *descripteur = nullptr);
    CritereDateTime(const CritereDateTime &other);

private:
    TimeUnits mUniteG;
    TimeUnits mUniteD;
};

#endif
