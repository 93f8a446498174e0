#include "listwidgetitemorderedfield.h"

#include <fielddescriptor.h>

#include <QtGui/QIcon>

ListWidgetItemOrderedField::ListWidgetItemOrderedField(const FieldDescriptor &descripteur,
                                                       QListWidget *liste)
    : ListWidgetItemActivableField(descripteur, liste)
    , mAsc(true)
{
    updateView();
}

ListWidgetItemOrderedField::ListWidgetItemOrderedField(const ListWidgetItemOrderedField &other)
    : ListWidgetItemActivableField(other)
    , mAsc(other.mAsc)
{
}

ListWidgetItemOrderedField::~ListWidgetItemOrderedField() = default;

bool ListWidgetItemOrderedField::getAsc() const
{
    return mAsc;
}

void ListWidgetItemOrderedField::setAsc(bool asc)
{
    mAsc = asc;
    updateView();
}

void ListWidgetItemOrderedField::switchOrder()
{
    setAsc(!mAsc);
}

void ListWidgetItemOrderedField::updateView()
{
    setText(QStringLiteral("%1 - %2")
                .arg(descripteur().presentation(),
                     mAsc ? QStringLiteral("ASC") : QStringLiteral("DESC")));
    // The picture shows the arrow of the other direction, as it always has.
    setIcon(QIcon(mAsc ? QStringLiteral(":/RavIradivivuVud/images/view-sort-descending.png")
                       : QStringLiteral(":/RavIradivivuVud/images/view-sort-ascending.png")));
}
