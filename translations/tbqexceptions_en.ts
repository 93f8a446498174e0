<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TBQ::Exceptions::OpenFileException</name>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="12"/>
        <source>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» %2.</source>
        <translation>Cannot open the file “%1” %2.</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="33"/>
        <source>en lecture et écriture</source>
        <translation>for reading and writing</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="35"/>
        <source>en lecture seule</source>
        <translation>for reading only</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="37"/>
        <source>en écriture seule</source>
        <translation>for writing only</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="39"/>
        <source>sans mode d&apos;accès</source>
        <translation>with no access mode</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="45"/>
        <source>ajout en fin de fichier</source>
        <translation>append to end of file</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="47"/>
        <source>contenu remplacé</source>
        <translation>content replaced</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="49"/>
        <source>mode texte</source>
        <translation>text mode</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="51"/>
        <source>sans tampon</source>
        <translation>unbuffered</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="53"/>
        <source>création obligatoire</source>
        <translation>must be a new file</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="55"/>
        <source>fichier existant obligatoire</source>
        <translation>must be an existing file</translation>
    </message>
    <message>
        <location filename="../tbqexceptions/openfileexception.cpp" line="58"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
