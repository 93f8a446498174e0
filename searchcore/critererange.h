#ifndef SEARCHCORE_CRITERERANGE_H
#define SEARCHCORE_CRITERERANGE_H

#include <searchcore/critererecherche.h>

#include <QtCore/QVariant>

/**
 * A criterion with a left (lower) and a right (upper) bound, each a
 * comparison rule and a value.
 *
 * Usual shapes: "defined" puts EstDefini on both sides; "equal", "less"
 * rules go on the right side with AucuneBorne on the left; "greater" rules
 * go on the left side with AucuneBorne on the right; a range uses both.
 */
class SEARCHCORE_EXPORT CritereRange : public CritereRecherche
{
public:
    /// Stored as these numbers; never renumber.
    enum CompareRule : int {
        AucuneBorne = 0, ///< no bound on this side; value empty
        EstDefini = 1, ///< the field has a value; value empty
        Egal = 2,
        InferieurOuEgal = 3,
        Inferieur = 4,
        SuperieurOuEgal = 5,
        Superieur = 6
    };

    static bool isValidRule(int rule);

    CompareRule operateurG() const;
    CompareRule operateurD() const;
    QVariant valeurG() const;
    QVariant valeurD() const;
    /// Sets the left side. Rule numbers outside 0 to 6 are refused (false,
    /// nothing changed).
    bool setOperateurG(int rule, const QVariant &valeur = QVariant());
    /// Sets the right side, as setOperateurG().
    bool setOperateurD(int rule, const QVariant &valeur = QVariant());

protected:
    explicit CritereRange(const FieldDescriptor *descripteur = nullptr);
    CritereRange(const CritereRange &other);

private:
    CompareRule mOperateurG;
    CompareRule mOperateurD;
    QVariant mValeurG;
    QVariant mValeurD;
};

#endif
