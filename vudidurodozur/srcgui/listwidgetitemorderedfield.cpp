#include <vudidurodozur/listwidgetitemorderedfield.h>

#include <searchcore/fielddescriptor.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QIcon>

namespace {
// The two pictures, read once: a search over thousands of fields shows as
// many sort lines, and reading the picture again for each of them was most
// of the time spent loading such a search. Held by the application, so that
// they go before it does.
class Icones : public QObject
{
public:
    explicit Icones(QObject *parent)
        : QObject(parent)
        , croissant(QStringLiteral(":/RavIradivivuVud/images/view-sort-descending.png"))
        , decroissant(QStringLiteral(":/RavIradivivuVud/images/view-sort-ascending.png"))
    {
    }
    const QIcon croissant;
    const QIcon decroissant;
};

QIcon icone(bool asc)
{
    static QPointer<Icones> icones;
    if (!icones && QCoreApplication::instance())
        icones = new Icones(QCoreApplication::instance());
    if (!icones)
        return QIcon();
    return asc ? icones->croissant : icones->decroissant;
}
} // namespace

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
    if (asc == mAsc)
        return;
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
    // Ascending shows the "descending" picture and the reverse, as it always has.
    setIcon(icone(mAsc));
}
