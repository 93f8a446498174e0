<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TBQ::Exceptions::OpenFileException</name>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="12"/>
        <source>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="33"/>
        <source>en lecture et écriture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="35"/>
        <source>en lecture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="37"/>
        <source>en écriture seule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="39"/>
        <source>sans mode d&apos;accès</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="45"/>
        <source>ajout en fin de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="47"/>
        <source>contenu remplacé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="49"/>
        <source>mode texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="51"/>
        <source>sans tampon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="53"/>
        <source>création obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="55"/>
        <source>fichier existant obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="58"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
