/*
 * Implements a searchable field as a plain value: its texts, gender, elision and placeholder flag,
 * plus a pointer to the manager that owns it. When an identifier changes, through setUuid() or an
 * assignment, the descriptor tells that manager its identifier index is stale, so the next look-up
 * by identifier rebuilds it. libelleProse() derives the prose noun from the presentation when no
 * phrase was set. critereRecherche() turns the filtering type text into a new criterion bound to
 * this descriptor.
 */
#include <searchcore/fielddescriptor.h>

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/criteretime.h>
#include <searchcore/gestionnairechampsrecherches.h>

// A new descriptor is masculine, elides automatically and is not a placeholder, while the
// manager's subject defaults to feminine.
FieldDescriptor::FieldDescriptor(const GestionnaireChampsRecherches *gestionnaire)
    : mGestionnaire(gestionnaire)
    , mGenre(Masculin)
    , mElision(ElisionAuto)
    , mSubstitut(false)
{
}

// The copy keeps the source's manager pointer, so a copy of a managed descriptor still tells that
// manager when its identifier changes.
FieldDescriptor::FieldDescriptor(const FieldDescriptor &other) = default;

FieldDescriptor &FieldDescriptor::operator=(const FieldDescriptor &other)
{
    // The manager and identifier held before the copy are saved first, because the index that may
    // now be stale is the target's former one. Assigning a copy with a new identifier onto a
    // managed descriptor marks that manager stale; an equal identifier leaves it alone.
    const GestionnaireChampsRecherches *gestionnaire = mGestionnaire;
    const QUuid uuid = mUuid;
    mGestionnaire = other.mGestionnaire;
    mUuid = other.mUuid;
    mFieldName = other.mFieldName;
    mPresentation = other.mPresentation;
    mTooltip = other.mTooltip;
    mConstruction = other.mConstruction;
    mTypeFiltrage = other.mTypeFiltrage;
    mWhere = other.mWhere;
    mMailing = other.mMailing;
    mTablesLiees = other.mTablesLiees;
    mSelectPourCreation = other.mSelectPourCreation;
    mNomTableTemp = other.mNomTableTemp;
    mValeursEnum = other.mValeursEnum;
    mGenre = other.mGenre;
    mElision = other.mElision;
    mLibelleProse = other.mLibelleProse;
    mSubstitut = other.mSubstitut;
    // A host may write a copy back into a descriptor its manager owns.
    if (gestionnaire && uuid != mUuid)
        gestionnaire->indexPerime();
    return *this;
}
FieldDescriptor::~FieldDescriptor() = default;

const GestionnaireChampsRecherches *FieldDescriptor::gestionnaire() const { return mGestionnaire; }

QUuid FieldDescriptor::getUuid() const { return mUuid; }
void FieldDescriptor::setUuid(const QUuid &uuid)
{
    // Setting the same identifier returns at once, so the index is not marked stale for nothing.
    if (uuid == mUuid)
        return;
    mUuid = uuid;
    // The manager finds its fields by identifier through an index.
    if (mGestionnaire)
        mGestionnaire->indexPerime();
}
QString FieldDescriptor::identifiant() const { return mUuid.toString(); }

QString FieldDescriptor::fieldName() const { return mFieldName; }
void FieldDescriptor::setFieldName(const QString &name) { mFieldName = name; }
QString FieldDescriptor::presentation() const { return mPresentation; }
void FieldDescriptor::setPresentation(const QString &presentation) { mPresentation = presentation; }
QString FieldDescriptor::tooltip() const { return mTooltip; }
void FieldDescriptor::setTooltip(const QString &tooltip) { mTooltip = tooltip; }
QString FieldDescriptor::construction() const { return mConstruction; }
void FieldDescriptor::setConstruction(const QString &construction) { mConstruction = construction; }
QString FieldDescriptor::typeFiltrage() const { return mTypeFiltrage; }
void FieldDescriptor::setTypeFiltrage(const QString &type) { mTypeFiltrage = type; }
QString FieldDescriptor::where() const { return mWhere; }
void FieldDescriptor::setWhere(const QString &where) { mWhere = where; }
QString FieldDescriptor::mailing() const { return mMailing; }
void FieldDescriptor::setMailing(const QString &mailing) { mMailing = mailing; }
QStringList FieldDescriptor::tablesLiees() const { return mTablesLiees; }
void FieldDescriptor::setTablesLiees(const QStringList &tables) { mTablesLiees = tables; }
QString FieldDescriptor::selectPourCreation() const { return mSelectPourCreation; }
void FieldDescriptor::setSelectPourCreation(const QString &select) { mSelectPourCreation = select; }
QString FieldDescriptor::nomTableTemp() const { return mNomTableTemp; }
void FieldDescriptor::setNomTableTemp(const QString &table) { mNomTableTemp = table; }

QStringList FieldDescriptor::valeursEnum() const { return mValeursEnum; }
void FieldDescriptor::setValeursEnum(const QStringList &valeurs) { mValeursEnum = valeurs; }

FieldDescriptor::Genre FieldDescriptor::genre() const { return mGenre; }
void FieldDescriptor::setGenre(Genre genre) { mGenre = genre; }
FieldDescriptor::Elision FieldDescriptor::elision() const { return mElision; }
void FieldDescriptor::setElision(Elision elision) { mElision = elision; }

QString FieldDescriptor::libelleProse() const
{
    if (!mLibelleProse.isEmpty())
        return mLibelleProse;
    // "Date" gives "date", "X" gives "x", and "CP" stays "CP" because its second letter is upper
    // case.
    QString libelle = mPresentation;
    // "Date de naissance" reads "date de naissance" inside a sentence, but an
    // acronym such as "CP" must stay as it is.
    if (!libelle.isEmpty() && libelle.at(0).isUpper()
        && !(libelle.size() > 1 && libelle.at(1).isUpper()))
        libelle[0] = libelle.at(0).toLower();
    return libelle;
}

// Unlike libelleProse(), this answers the raw member, so an editor can tell a set phrase from the
// fallback.
QString FieldDescriptor::libelleProseDefini() const { return mLibelleProse; }
void FieldDescriptor::setLibelleProse(const QString &libelle) { mLibelleProse = libelle; }

bool FieldDescriptor::estSubstitut() const { return mSubstitut; }
void FieldDescriptor::setSubstitut(bool substitut) { mSubstitut = substitut; }

CritereRecherche *FieldDescriptor::critereRecherche() const
{
    // Comparisons are exact and case-sensitive. DOW and Month are tested before the generic
    // "FILTRAGE_ENUM(...)" test below, which would also accept them.
    const QString &type = mTypeFiltrage;
    if (type == QLatin1String("FILTRAGE_BOOLEEN"))
        return new CritereBooleen(this);
    if (type == QLatin1String("FILTRAGE_CHAINE"))
        return new CritereChaine(this);
    if (type == QLatin1String("FILTRAGE_ENTIER"))
        return new CritereEntier(this);
    if (type == QLatin1String("FILTRAGE_DATE"))
        return new CritereDate(this);
    if (type == QLatin1String("FILTRAGE_TIME"))
        return new CritereTime(this);
    if (type == QLatin1String("FILTRAGE_ENUM"))
        return new CritereEnum(this);
    if (type == QLatin1String("FILTRAGE_ENUM(DOW)"))
        return new CritereEnumDOW(this);
    if (type == QLatin1String("FILTRAGE_ENUM(Month)"))
        return new CritereEnumMonth(this);
    // Another named enumeration: the host registers an alias for its editor,
    // and the values come from the fields file like any field-defined list.
    if (type.startsWith(QLatin1String("FILTRAGE_ENUM(")) && type.endsWith(QLatin1Char(')'))
        && type.size() > int(sizeof("FILTRAGE_ENUM()") - 1))
        return new CritereEnum(this);
    // An empty type, an unknown one and "FILTRAGE_ENUM()" all end here: "FILTRAGE_ENUM()" is 15
    // characters, and only longer texts pass the size test above.
    return nullptr;
}

// The manager is left out, so a free copy equals the managed descriptor it came from until one of
// them changes.
bool FieldDescriptor::operator==(const FieldDescriptor &other) const
{
    return mUuid == other.mUuid && mFieldName == other.mFieldName
        && mPresentation == other.mPresentation && mTooltip == other.mTooltip
        && mConstruction == other.mConstruction && mTypeFiltrage == other.mTypeFiltrage
        && mWhere == other.mWhere && mMailing == other.mMailing
        && mTablesLiees == other.mTablesLiees && mSelectPourCreation == other.mSelectPourCreation
        && mNomTableTemp == other.mNomTableTemp && mValeursEnum == other.mValeursEnum
        && mGenre == other.mGenre && mElision == other.mElision
        && mLibelleProse == other.mLibelleProse && mSubstitut == other.mSubstitut;
}
