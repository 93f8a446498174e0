#ifndef SEARCHCORE_VALEURS_P_H
#define SEARCHCORE_VALEURS_P_H

class QVariant;

// How the prose and the SQL writer read a bound of a criterion.
namespace Valeurs {

/// True when @p valeur holds something: not null, not an empty text, not an
/// invalid date or time. A local time that a change to summer time skips
/// (2 h 30 on the night it jumps to 3 h) is not a valid QDateTime, but still
/// names its day and its time, and the search keeps it.
bool renseignee(const QVariant &valeur);
/// True for a double or a float, as a bound typed with a decimal part is read.
bool estFlottant(const QVariant &valeur);

} // namespace Valeurs

#endif
