#ifndef SEARCHCORE_CRITERETIME_H
#define SEARCHCORE_CRITERETIME_H

#include <searchcore/criteredatetime.h>

/// A time-of-day criterion (filtering type "FILTRAGE_TIME"). New: no bound, unit AucuneUnite.
class SEARCHCORE_EXPORT CritereTime : public CritereDateTime
{
public:
    explicit CritereTime(const FieldDescriptor *descripteur = nullptr);

    CritereTime *clone() const override;
    void accept(QueryVisitor &visitor) const override;
};

#endif
