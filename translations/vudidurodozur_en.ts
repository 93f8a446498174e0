<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QWidget</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.cpp" line="38"/>
        <source>Critére invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.cpp" line="39"/>
        <source>La date de débt doit être antérieure à la date de fin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCritereBooleen</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="14"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterebooleen.h" line="62"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="26"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterebooleen.h" line="64"/>
        <source>Oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterebooleen.ui" line="33"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterebooleen.h" line="65"/>
        <source>Non</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCritereChaine</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="14"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterechaine.h" line="73"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="20"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterechaine.h" line="74"/>
        <source>Operateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="30"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterechaine.h" line="75"/>
        <source>Texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.ui" line="40"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriterechaine.h" line="76"/>
        <source>Inverser l&apos;opération</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="15"/>
        <source>est défini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="16"/>
        <source>est égale à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="17"/>
        <source>est similaire à</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="18"/>
        <source>commence par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="19"/>
        <source>fini par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="20"/>
        <source>contient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="45"/>
        <source>Critére chaine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriterechaine.cpp" line="46"/>
        <source>Le texte doit être défini</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCritereDate</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="14"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="337"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="22"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="338"/>
        <source>Type de période</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="40"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="340"/>
        <source>Est défini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="58"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="342"/>
        <source>Valeur = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="89"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="164"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="246"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="331"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="412"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="343"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="352"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="362"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="372"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="382"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="94"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="169"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="251"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="336"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="417"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="344"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="353"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="363"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="373"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="383"/>
        <source>Années</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="99"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="174"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="256"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="341"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="422"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="345"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="354"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="364"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="374"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="384"/>
        <source>Trimestres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="104"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="179"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="261"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="346"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="427"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="346"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="355"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="365"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="375"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="385"/>
        <source>Mois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="109"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="184"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="266"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="351"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="432"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="347"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="356"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="366"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="376"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="386"/>
        <source>Semaines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="114"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="189"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="271"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="356"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="437"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="348"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="357"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="367"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="377"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="387"/>
        <source>Jours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="133"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="351"/>
        <source>Valeur &lt;= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="215"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="361"/>
        <source>Valeur &gt;= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="297"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="371"/>
        <source>Valeur aprés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="371"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="380"/>
        <source>et avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.ui" line="447"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteredate.h" line="389"/>
        <source>Inverser l&apos;opérateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="274"/>
        <source>%1 &lt; (avant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="275"/>
        <source>%1 &lt;= (avant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="278"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="281"/>
        <source>%1 &gt; (aprés)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="278"/>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="281"/>
        <source>%1 &gt;= (aprés)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="285"/>
        <source>et &lt; (avant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteredate.cpp" line="286"/>
        <source>et &lt;= (avant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCritereEntier</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="14"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="269"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="28"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="270"/>
        <source>Est défini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="42"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="271"/>
        <source>Valeur = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="75"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="272"/>
        <source>Valeur &lt;= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="111"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="273"/>
        <source>Valeur &gt;= </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="147"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="274"/>
        <source>Valeur aprés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="176"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="275"/>
        <source>et avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="209"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="276"/>
        <source>Parmis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.ui" line="224"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereentier.h" line="277"/>
        <source>Inverser l&apos;opérateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="82"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="88"/>
        <source>Paramétre invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="83"/>
        <source>La valeur max doit être supérieur à la valeur min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="89"/>
        <source>Les valeurs de la liste doivent être comprises entre 0 et %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="223"/>
        <source>%1 &lt; (avant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="224"/>
        <source>%1 &lt;= (avant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="225"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="227"/>
        <source>%1 &gt; (aprés)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="226"/>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="228"/>
        <source>%1 &gt;= (aprés)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="229"/>
        <source>et &lt; (avant)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereentier.cpp" line="230"/>
        <source>et &lt;= (avant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCritereEnum</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="14"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereenum.h" line="54"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="20"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereenum.h" line="56"/>
        <source>Liste des énumérés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="23"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereenum.h" line="59"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Liste des valeurs disponibles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.ui" line="35"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcritereenum.h" line="63"/>
        <source>Inverser l&apos;opérateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.cpp" line="54"/>
        <source>Définition invalide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcritereenum.cpp" line="55"/>
        <source>Au moins une valeur doit être cochée afin que le critére soit valide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCritereTime</name>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="14"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="78"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="20"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="79"/>
        <source>Aprés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="30"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="81"/>
        <source>Limite inférieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="33"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="84"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Heure de limite inférieure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="45"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="88"/>
        <source>Avant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="55"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="90"/>
        <source>Limite supérieure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="58"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="93"/>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;Heure de limite supérieure.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../vudidurodozur/srcgui/widgetcriteretime.ui" line="70"/>
        <location filename="../build-rel/vudidurodozur/srcgui/vudidurodozur_autogen/include/ui_widgetcriteretime.h" line="97"/>
        <source>Inverser l&apos;opération</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
