#ifndef SEARCHCORE_CRITEREDATE_H
#define SEARCHCORE_CRITEREDATE_H

#include <searchcore/criteredatetime.h>

/// A date criterion (filtering type "FILTRAGE_DATE"). New: no bound, unit AucuneUnite.
class SEARCHCORE_EXPORT CritereDate : public CritereDateTime
{
public:
    explicit CritereDate(const FieldDescriptor *descripteur = nullptr);

    CritereDate *clone() const override;
    void accept(QueryVisitor &visitor) const override;
};

#endif
