#ifndef VUDIDURODOZUR_LISTWIDGETITEMORDEREDFIELD_H
#define VUDIDURODOZUR_LISTWIDGETITEMORDEREDFIELD_H

#include <vudidurodozur/listwidgetitemactivablefield.h>

/**
 * A sort-list item: a field that is checked when it takes part in sorting,
 * ascending or descending. Its text is "<presentation> - ASC" or
 * "<presentation> - DESC" (not translated); ascending shows the
 * "view-sort-descending" picture and descending the "view-sort-ascending" one.
 *
 * As its base, the item points at a descriptor that must outlive it.
 */
class VUDIDURODOZUR_EXPORT ListWidgetItemOrderedField : public ListWidgetItemActivableField
{
public:
    /// Appended to @p liste (may be null), unchecked and ascending.
    ListWidgetItemOrderedField(const FieldDescriptor &descripteur, QListWidget *liste);
    ListWidgetItemOrderedField(const ListWidgetItemOrderedField &other);
    ~ListWidgetItemOrderedField() override;

    bool getAsc() const;
    void setAsc(bool asc);
    /// Ascending becomes descending and the reverse.
    void switchOrder();

protected:
    /// Sets the text and the icon from the ascending flag.
    void updateView();

private:
    ListWidgetItemOrderedField &operator=(const ListWidgetItemOrderedField &) = delete;

    bool mAsc;
};

#endif
