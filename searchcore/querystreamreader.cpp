#include "querystreamreader.h"

QueryStreamReader::QueryStreamReader(QIODevice *device)
    : mDevice(device)
{
}

QueryStreamReader::~QueryStreamReader() = default;

QuerySearch *QueryStreamReader::readQuery(GestionnaireChampsRecherches &)
{
    return nullptr; // TODO
}

QString QueryStreamReader::errorString() const { return mErreur; }
