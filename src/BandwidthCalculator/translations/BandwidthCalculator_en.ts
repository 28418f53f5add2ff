<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="32"/>
        <source>User Help</source>
        <translation>User manual</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="33"/>
        <source>Update Scence</source>
        <translation>Update scenes</translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="34"/>
        <source>v3.0.0.1build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="60"/>
        <source>/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="65"/>
        <source>No user manual found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="77"/>
        <source>No program could open the user manual. It is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="109"/>
        <source>The language changes at the next start of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="113"/>
        <source>The language could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="114"/>
        <source>The language could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="126"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandWidthPage</name>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.ui" line="10"/>
        <source>DataCalculatorPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.ui" line="82"/>
        <source>Days kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.ui" line="87"/>
        <source>Hours a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="65"/>
        <source>Open the network section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="78"/>
        <source>Channel Counts</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="83"/>
        <source>IPC Counts</source>
        <translation>IPC channels</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="88"/>
        <source>DVR Counts</source>
        <translation>DVR channels</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="93"/>
        <source>Total Band Width(%1)</source>
        <translation>Total bandwidth (%1)</translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="99"/>
        <source>as each group records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="100"/>
        <source>Recording storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="99"/>
        <source>one recorded stream per channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="115"/>
        <source>The site needs %1 Gbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="120"/>
        <source>%n link(s) or recorder(s) over their limit</source>
        <translation>
            <numerusform>%n link or recorder over its limit</numerusform>
            <numerusform>%n links or recorders over their limit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BandwidthCalculator</name>
    <message>
        <location filename="../cli/BatchReport.cpp" line="85"/>
        <source>%1 is the site file itself; a report never replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main.cpp" line="76"/>
        <location filename="../cli/BatchReport.cpp" line="52"/>
        <source>BandwidthCalculator</source>
        <translation>Bandwidth Calculator</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="82"/>
        <source>The site file %1 could not be handed to the copy of the program that is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="55"/>
        <source>Site files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="110"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="273"/>
        <location filename="../report/SiteReport.cpp" line="17"/>
        <source>Bandwidth Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="216"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="217"/>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="218"/>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="220"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="435"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="221"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="391"/>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="226"/>
        <source>Site Details...</source>
        <translation>Site details...</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="88"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="315"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="317"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="323"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="337"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="344"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="354"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="366"/>
        <source>Open Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="306"/>
        <source>New Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="323"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="337"/>
        <source>%1 could not be opened.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="389"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="405"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="419"/>
        <source>Save Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="412"/>
        <source>Save Site As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="431"/>
        <source>The site &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="435"/>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="391"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="435"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="559"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="86"/>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="86"/>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="87"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="87"/>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="223"/>
        <source>Import Groups...</source>
        <translation>Import groups...</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="224"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="234"/>
        <source>Paste Groups</source>
        <translation>Paste groups</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="355"/>
        <source>Open %1? The site &quot;%2&quot; will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="356"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="356"/>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="371"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="390"/>
        <source>%1 was changed by another program since it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="391"/>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="432"/>
        <source>The site &quot;%1&quot; has unsaved changes. Do you want to save them before %2 opens?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="491"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="497"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="512"/>
        <source>Unsaved Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="491"/>
        <source>The copy of unsaved work from the last run cannot be read. It was kept as %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="498"/>
        <source>The program ended last time without saving the site. A copy of the unsaved work was kept on %1 (groups: %2). Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="502"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="502"/>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="542"/>
        <source>Save Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="542"/>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="544"/>
        <source>Save PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="544"/>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="546"/>
        <source>Export Groups as CSV</source>
        <translation>Export groups as CSV</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="546"/>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="550"/>
        <source>Save Excel Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="550"/>
        <source>Excel workbooks (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="559"/>
        <source>Writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="603"/>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="572"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="572"/>
        <source>Saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="634"/>
        <source>Import Groups</source>
        <translation>Import groups</translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="634"/>
        <source>Camera schedules (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="745"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="748"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="748"/>
        <source>Exit the Bandwidth Calculator software?</source>
        <translation>Exit the Bandwidth Calculator?</translation>
    </message>
</context>
<context>
    <name>CameraSchedule</name>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="34"/>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="35"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="36"/>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="37"/>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="38"/>
        <source>Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="39"/>
        <source>Rate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="40"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="41"/>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="42"/>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="43"/>
        <source>Bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="45"/>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="46"/>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="47"/>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="48"/>
        <source>PoE class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="49"/>
        <source>Recording mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="51"/>
        <source>Event share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="53"/>
        <source>Recorded streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="55"/>
        <source>Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="222"/>
        <source>Row %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="223"/>
        <source>Row %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="230"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="240"/>
        <source>&quot;%1&quot; is not a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="251"/>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="255"/>
        <source>the name holds control characters such as line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="266"/>
        <source>&quot;%1&quot; is not IPC or DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="280"/>
        <source>%1 is not between 1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="302"/>
        <source>&quot;%1&quot; is not %2 or %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="311"/>
        <source>the text is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="313"/>
        <source>the text holds control characters such as line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="330"/>
        <source>a scene-rated group must name its scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="345"/>
        <source>&quot;%1&quot; is not a number of kbps from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="356"/>
        <source>the bit-rate tables give no rate for this device type, resolution, encoding and frame rate; give a bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="358"/>
        <source>the scene table recommends no rate for this scene, encoding and resolution; give a bit rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="394"/>
        <source>&quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="398"/>
        <source>only a group of IP cameras has a PoE class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="406"/>
        <source>the site has no switch &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="408"/>
        <source>the site has no recorder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="431"/>
        <source>%1 is not between %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="452"/>
        <source>%1 is not between 1 and the group&apos;s %2 streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="470"/>
        <source>&quot;%1&quot; is not %2 or a whole number of days from %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="549"/>
        <source>(not read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="613"/>
        <source>The schedule cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="642"/>
        <source>Columns %1 and %2 are both read as %3; read one of them as another column or not at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="650"/>
        <source>No column is read as %1: every group needs its number of channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="704"/>
        <source>The site holds %1 groups and the schedule adds %2; a site holds at most %3 groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CameraSchedule.cpp" line="726"/>
        <source>The camera schedule could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="44"/>
        <source>Capacity Calculation :</source>
        <translation>Capacity calculation:</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="56"/>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="139"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="125"/>
        <source>Calculate Net Parameter:</source>
        <translation>Encoding proposal:</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="24"/>
        <source>Frame Rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="25"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="139"/>
        <source>Clear all the channels?</source>
        <translation>Clear all device groups?</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <location filename="../data/CsvText.cpp" line="238"/>
        <source>The schedule is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="119"/>
        <source>Row %1 has more than %2 columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="125"/>
        <source>Row %1 has a field longer than %2 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="153"/>
        <source>The schedule has more than %1 rows of groups; a site holds at most %1 groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="170"/>
        <source>There is not enough memory to read the schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="182"/>
        <source>Row %1 has a quote inside a field that does not begin with one, or text after the closing quote of a field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="189"/>
        <source>Row %1 opens a quote that is not closed before the end of the schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="202"/>
        <source>The schedule is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/CsvText.cpp" line="212"/>
        <source>The schedule is not text: it holds NUL characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="25"/>
        <source>Gpbs</source>
        <translation>Gbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="27"/>
        <source>Mpbs</source>
        <translation>Mbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="31"/>
        <source>Kpbs</source>
        <translation>kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="41"/>
        <source>Device groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="42"/>
        <source>Enter or F2 changes the group, Delete deletes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="130"/>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="131"/>
        <source>Split...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="139"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="14"/>
        <source>DeviceEditor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="89"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="270"/>
        <source>Add Device</source>
        <translation>Add device</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="132"/>
        <source>Channel Name :</source>
        <translation>Channel name:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="165"/>
        <source>Channel Counts :</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="195"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="565"/>
        <source>Device Type :</source>
        <translation>Device type:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="219"/>
        <source>Stream Counts:</source>
        <translation>Streams:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="249"/>
        <source>Encode Section :        </source>
        <translation>Bit rate:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="261"/>
        <source>Fixed Rate</source>
        <translation>Fixed rate</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="271"/>
        <source>VarRate</source>
        <translation>Variable rate</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="300"/>
        <source>Device Resolution :</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="333"/>
        <source>Frame Rate :     </source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="357"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="685"/>
        <source>Encoding Type :</source>
        <translation>Encoding type:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="399"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="486"/>
        <source>Recommend Rate :</source>
        <translation>Recommended rate (kbps):</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="416"/>
        <source>Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="475"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="271"/>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="488"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="538"/>
        <source>Setting Parameters :</source>
        <translation>Link settings:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="589"/>
        <source>Custom BandWidth (Mbps) :</source>
        <translation>Custom bandwidth (Mbps):</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="613"/>
        <source>Net Link :</source>
        <translation>Network link:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="637"/>
        <source>Select BandWidth :</source>
        <translation>Bandwidth:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="661"/>
        <source>Video Standard :</source>
        <translation>Video standard:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="709"/>
        <source>Stream Type :</source>
        <translation>Stream type:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="733"/>
        <source>Stream Count :</source>
        <translation>Stream count:</translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="315"/>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="321"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="356"/>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="322"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="356"/>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="323"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="345"/>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="323"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="345"/>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="361"/>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="362"/>
        <source>Sub stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="602"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="271"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="111"/>
        <source>Stop changing the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="141"/>
        <source>Custom bandwidth in Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="142"/>
        <source>Video standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="143"/>
        <source>On for PAL, off for NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="144"/>
        <source>Editor panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="145"/>
        <source>Hides or shows the editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="270"/>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="602"/>
        <source>The site holds %1 groups, as many as a site can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="682"/>
        <source>Recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="705"/>
        <source>%1 kbps is not a rate from 0 to 204800 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="707"/>
        <source>&quot;%1&quot; is not a number. Enter a rate from 0 to 204800 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="709"/>
        <source>The scene has no recommended rate for this encoding and resolution. Enter a rate or choose another resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="711"/>
        <source>The rate field is empty. Enter a rate in kbps before updating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="712"/>
        <source>The rate field is empty. Enter a rate in kbps before adding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="55"/>
        <source>Delete group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="56"/>
        <source>Delete the group (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="76"/>
        <source>%1, group %2, %3, %4, %5 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="79"/>
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="80"/>
        <source>%n stream(s)</source>
        <translation>
            <numerusform>%n stream</numerusform>
            <numerusform>%n streams</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="85"/>
        <source>%1, being edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="94"/>
        <source>Switch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="96"/>
        <source>Recorder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="97"/>
        <source>Recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="116"/>
        <source>Stream Counts : %1 x %2</source>
        <translation>Channels × streams: %2 × %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="117"/>
        <source>Stream Counts : %1</source>
        <translation>Streams: %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="136"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="212"/>
        <source>Frame Rate : %1</source>
        <translation>Frame rate: %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="137"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="211"/>
        <source>Fixted Rate : %1 kbps</source>
        <translation>Fixed rate: %1 kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="213"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="220"/>
        <source>Resolution : %1</source>
        <translation>Resolution: %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="214"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="221"/>
        <source>Encode Type : %1</source>
        <translation>Encoding type: %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="219"/>
        <source>Variable Rate : %1 kbps</source>
        <translation>Variable rate: %1 kbps</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="222"/>
        <source>Scene Type : %1</source>
        <translation>Scene: %1</translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.ui" line="41"/>
        <source>Editing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeingPage</name>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.ui" line="8"/>
        <source>EncodeingPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.ui" line="22"/>
        <source>No setting fits this link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="158"/>
        <source>Frame Rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <source> Priority Calculate Result 1</source>
        <translation> priority: proposal 1</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <source> Priority Calculate Result 2</source>
        <translation> priority: proposal 2</translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="147"/>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="149"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="165"/>
        <source>Bit Rate (kbps)</source>
        <translation>Bit rate (kbps)</translation>
    </message>
</context>
<context>
    <name>ExportMenuAction</name>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="11"/>
        <source>ExportMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="22"/>
        <source>   Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="28"/>
        <source>   PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="34"/>
        <source>   EXCEL</source>
        <translation>   Excel</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="40"/>
        <source>   Groups as CSV...</source>
        <translation>Groups as CSV...</translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="46"/>
        <source>   Site Details...</source>
        <translation>   Site details...</translation>
    </message>
</context>
<context>
    <name>GroupImport</name>
    <message>
        <location filename="../ui/GroupImport.cpp" line="19"/>
        <location filename="../ui/GroupImport.cpp" line="52"/>
        <source>Import Groups</source>
        <translation>Import groups</translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="20"/>
        <source>%1 cannot be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="31"/>
        <source>Paste Groups</source>
        <translation>Paste groups</translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="31"/>
        <source>The clipboard holds no groups: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="35"/>
        <source>The clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImport.cpp" line="49"/>
        <source>%n group(s) added</source>
        <translation>
            <numerusform>%n group added</numerusform>
            <numerusform>%n groups added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImport.cpp" line="51"/>
        <source>, %n row(s) left out</source>
        <translation>
            <numerusform>, %n row left out</numerusform>
            <numerusform>, %n rows left out</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/GroupImport.cpp" line="52"/>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupImportDialog</name>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.ui" line="27"/>
        <source>Columns read as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.ui" line="49"/>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="70"/>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="70"/>
        <source>Outcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="100"/>
        <source>Import Groups</source>
        <translation>Import groups</translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="107"/>
        <source>Rows and what they give</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="112"/>
        <source>Columns read as</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="138"/>
        <source>%1: %n row(s) after the header.</source>
        <translation>
            <numerusform>%1: %n row after the header.</numerusform>
            <numerusform>%1: %n rows after the header.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="140"/>
        <source>The file is not UTF-8; it was read as GB18030, as Chinese spreadsheets write it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="166"/>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="168"/>
        <source>Column %1, %2, read as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="212"/>
        <source>%1.</source>
        <comment>the end of a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="76"/>
        <source>adds %1: %2, %3 × %4, %5 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="209"/>
        <source>%n group(s) will be added</source>
        <translation>
            <numerusform>%n group will be added</numerusform>
            <numerusform>%n groups will be added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/GroupImportDialog/GroupImportDialog.cpp" line="211"/>
        <source>; %n row(s) left out</source>
        <translation>
            <numerusform>; %n row left out</numerusform>
            <numerusform>; %n rows left out</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GroupRecording</name>
    <message>
        <location filename="../data/GroupRecording.cpp" line="52"/>
        <source>Events %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="54"/>
        <source>%n stream(s)</source>
        <translation>
            <numerusform>%n stream</numerusform>
            <numerusform>%n streams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="56"/>
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="63"/>
        <source>On events %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="64"/>
        <source>Continuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="75"/>
        <source>%n recorded stream(s)</source>
        <translation>
            <numerusform>%n recorded stream</numerusform>
            <numerusform>%n recorded streams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../data/GroupRecording.cpp" line="76"/>
        <source>kept %n day(s)</source>
        <translation>
            <numerusform>kept %n day</numerusform>
            <numerusform>kept %n days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="77"/>
        <source>kept for the site&apos;s retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRecording.cpp" line="78"/>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupRules</name>
    <message>
        <location filename="../data/GroupRules.cpp" line="36"/>
        <source>the channel count must be a whole number from 1 to 512.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="41"/>
        <source>the stream count must be a whole number from 1 to 512.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="46"/>
        <source>the bit rate must be a number of kbps from 0 to 204800.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="51"/>
        <source>the number must be a whole number of 1 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="57"/>
        <source>the name is longer than 20 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="59"/>
        <source>the name holds control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="70"/>
        <source>the resolution, frame rate, scene and encoding must be texts of at most 64 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/GroupRules.cpp" line="74"/>
        <source>a scene-rated group must name its scene.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkCheck</name>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="15"/>
        <source>Switch %1: uplink %2 of %3 (%4), %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="20"/>
        <source>Switch %1: PoE %2 W of %3 W, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="32"/>
        <source>Recorder %1: incoming %2 of %3 (%4), %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="38"/>
        <source>Recorder %1: storage %2 of %3 usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="42"/>
        <source>%1, %2 short, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../cli/NetworkCheck.cpp" line="46"/>
        <source>%1, %2 of %3 days fit, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkPlanPage</name>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Network plan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Link speeds are decimal: 1 Mbps is 1000 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="134"/>
        <source>Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Add Switch...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="12"/>
        <source>Propose Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="136"/>
        <source>Recorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Add Recorder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="19"/>
        <source>Place Groups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="138"/>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>Split...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>Recording...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Switch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Put on Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Recorder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="33"/>
        <source>Put on Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>PoE class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.ui" line="26"/>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="72"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="307"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="73"/>
        <source>Class %1 (%2 W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <source>Uplink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <source>PoE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="110"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="112"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Incoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="111"/>
        <source>Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="112"/>
        <source>Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="112"/>
        <source>Days that fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="114"/>
        <source>PoE class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="115"/>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="135"/>
        <source>Enter changes the switch, Delete removes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="137"/>
        <source>Enter changes the recorder, Delete removes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="139"/>
        <source>Choose several groups to put them on a switch or a recorder at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="143"/>
        <source>Set the PoE class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="144"/>
        <source>Proposes the encoding that fits the switch&apos;s uplink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="145"/>
        <source>How the chosen groups are recorded, and for how long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="146"/>
        <source>Puts every group without a recorder on a recorder with room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="238"/>
        <source>%1 of %2 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="239"/>
        <source>%1 W, not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="243"/>
        <source>The cameras draw more power than the PoE budget.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="244"/>
        <source>The uplink needs %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="265"/>
        <source>Its groups keep their recordings for days of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="266"/>
        <source>The recorder keeps %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="268"/>
        <source>The groups send more than the recorder takes in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="270"/>
        <source>The disks do not hold what its groups keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="272"/>
        <source>The disks do not hold %1 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="350"/>
        <source>Load %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="383"/>
        <source>Switch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="460"/>
        <source>%n new recorder(s) opened.</source>
        <translation>
            <numerusform>%n new recorder opened.</numerusform>
            <numerusform>%n new recorders opened.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="462"/>
        <source>Left without a recorder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkPlanPage/NetworkPlanPage.cpp" line="463"/>
        <source>Place Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkPlanner</name>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="168"/>
        <source>fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="170"/>
        <source>busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="172"/>
        <source>over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="205"/>
        <source>RAID 1 takes exactly 2 bays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="207"/>
        <source>RAID 5 takes at least 3 bays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="209"/>
        <source>RAID 6 takes at least 4 bays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="213"/>
        <source>RAID 10 takes an even number of at least 4 bays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="248"/>
        <source>Recorder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="312"/>
        <source>%1 needs %2; a recorder takes %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="315"/>
        <source>%1 needs %2 TB for the retention; a recorder holds %3 TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="347"/>
        <source>A name has 1 to 40 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/NetworkPlan.cpp" line="350"/>
        <source>The name %1 is taken.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSwitchDialog</name>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="18"/>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="28"/>
        <source>Uplink:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="34"/>
        <source> Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="42"/>
        <source>PoE budget:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.ui" line="48"/>
        <source> W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="14"/>
        <source>Add Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="14"/>
        <source>Change Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="22"/>
        <source>Usual uplinks: 100, 1000 or 10000 Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/NetworkSwitchDialog/NetworkSwitchDialog.cpp" line="24"/>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecorderDialog</name>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="18"/>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="28"/>
        <source>Incoming limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="34"/>
        <source> Mbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="39"/>
        <source>Disk bays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="49"/>
        <source>Disk size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="55"/>
        <source> TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.ui" line="61"/>
        <source>RAID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="18"/>
        <source>Add Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="20"/>
        <source>Change Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="22"/>
        <source>Place Groups on Recorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="49"/>
        <source>RAID 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecorderDialog/RecorderDialog.cpp" line="95"/>
        <source>Usable: %1 TB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingDialog</name>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="18"/>
        <source>Records:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="28"/>
        <source>Events fill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="38"/>
        <source>Recorded streams:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.ui" line="48"/>
        <source>Kept for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="17"/>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="24"/>
        <source>Continuously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="24"/>
        <source>On events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="26"/>
        <source> % of the time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="28"/>
        <source>How many streams of each channel the recorder stores</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="30"/>
        <source>The site&apos;s %n day(s)</source>
        <translation>
            <numerusform>The site&apos;s %n day</numerusform>
            <numerusform>The site&apos;s %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="70"/>
        <source> day(s)</source>
        <translation>
            <numerusform> day</numerusform>
            <numerusform> days</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ui/RecordingDialog/RecordingDialog.cpp" line="34"/>
        <source>A recorder takes in the recorded streams all the time; on events it stores only the share events fill.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFiles</name>
    <message>
        <location filename="../report/ReportFiles.cpp" line="14"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportFiles.cpp" line="67"/>
        <source>the picture could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenceSelector</name>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="9"/>
        <source>ScenceSelector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="20"/>
        <source>Scence:</source>
        <translation>Scene:</translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="50"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;No picture of the scene&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.cpp" line="38"/>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.cpp" line="161"/>
        <source>Get Picture Failure</source>
        <translation>No picture of the scene</translation>
    </message>
</context>
<context>
    <name>SectionBar</name>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="9"/>
        <source>SectionBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="31"/>
        <source>Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="47"/>
        <source>Encoidng</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.ui" line="63"/>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="29"/>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="31"/>
        <source>Export a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="30"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteDetailsDialog</name>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="18"/>
        <source>Site name :</source>
        <translation>Site name:</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="28"/>
        <source>Customer :</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="38"/>
        <source>Address :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="48"/>
        <source>Planner :</source>
        <translation>Planner:</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="58"/>
        <source>Notes :</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.cpp" line="13"/>
        <source>Site Details</source>
        <translation>Site details</translation>
    </message>
</context>
<context>
    <name>SiteDocument</name>
    <message>
        <location filename="../site/SiteDocument.cpp" line="53"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <location filename="../data/SiteFile.cpp" line="76"/>
        <source>the name is not a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="83"/>
        <source>the device type must be IPC or DVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="95"/>
        <source>the rate mode must be fixed or scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="103"/>
        <source>the resolution, frame rate, scene and encoding must be texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="133"/>
        <source>The file holds no list of groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="138"/>
        <source>The file holds %1 groups; a site holds at most 100000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="151"/>
        <source>the group is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="153"/>
        <source>the number %1 is used by an earlier group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="155"/>
        <location filename="../data/SiteFile.cpp" line="363"/>
        <source>Group %1 (&quot;%2&quot;): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="163"/>
        <source>Control characters in the texts of its groups were replaced by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="173"/>
        <source>the name must be a text of 1 to 40 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="175"/>
        <source>the name is used by an earlier one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="192"/>
        <source>the uplink must be a whole number of Mbps from 1 to 400000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="198"/>
        <source>the PoE budget must be a whole number of W from 0 to 10000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="209"/>
        <source>the incoming bandwidth must be a whole number of Mbps from 1 to 100000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="212"/>
        <source>the disk bays must be a whole number from 1 to 128.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="216"/>
        <source>the disk size must be a number of TB from 0.5 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="219"/>
        <source>the RAID level must be none, raid1, raid5, raid6 or raid10.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="255"/>
        <source>it is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="259"/>
        <source>%1 %2 (&quot;%3&quot;): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="294"/>
        <source>the switch &quot;%1&quot; is not one of the site&apos;s switches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="297"/>
        <source>the recorder &quot;%1&quot; is not one of the site&apos;s recorders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="302"/>
        <source>the PoE class must be a whole number from 0 to 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="304"/>
        <source>only a group of IP cameras has a PoE class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="328"/>
        <source>the recording is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="335"/>
        <source>the recording mode must be &quot;continuous&quot; or &quot;events&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="340"/>
        <source>the event share must be a whole percent from 1 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="342"/>
        <source>the recorded streams must be a whole number from 1 to the group&apos;s %1 streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="347"/>
        <source>the retention must be null or a whole number of days from 1 to 3650.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="375"/>
        <source>The site details are not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="385"/>
        <source>The site detail &quot;%1&quot; must be a text of at most 2000 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="398"/>
        <source>The retention must be a whole number of days from 1 to 3650.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="407"/>
        <source>The recording time must be a whole number of hours from 1 to 24 a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="452"/>
        <source>The file is not a site file of this program: its &quot;format&quot; is not &quot;kestrow-bandwidth-site&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="457"/>
        <source>The file gives no valid site file version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="461"/>
        <source>The file is a site file of version %1; this program reads versions 1 and 2 only. Open it with a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="561"/>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="567"/>
        <source>The file is not a site file: %1 at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="571"/>
        <source>The file is not a site file: it holds no JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="581"/>
        <source>The site name must be a text of at most 2000 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="587"/>
        <source>The video standard must be PAL or NTSC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="596"/>
        <source>The switches are not a list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="597"/>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="599"/>
        <source>The recorders are not a list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="600"/>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="615"/>
        <source>The file is larger than %1 MB; no site file is that large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="619"/>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="670"/>
        <source>The site could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteHistory</name>
    <message>
        <location filename="../site/SiteHistory.cpp" line="23"/>
        <source>add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="43"/>
        <source>delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="63"/>
        <source>update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="85"/>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="105"/>
        <source>switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="147"/>
        <source>change the storage values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="180"/>
        <source>change the site details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="297"/>
        <source>add switch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="303"/>
        <source>change switch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="309"/>
        <source>remove switch %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="315"/>
        <source>add recorder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="321"/>
        <source>change recorder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="327"/>
        <source>remove recorder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="333"/>
        <source>put groups on a switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="339"/>
        <source>put groups on a recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="345"/>
        <source>set the PoE class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="351"/>
        <source>change the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="358"/>
        <source>import groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="365"/>
        <source>place groups on recorders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="373"/>
        <source>split %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <location filename="../report/PdfReport.cpp" line="82"/>
        <source>The report cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReport.cpp" line="96"/>
        <source>the PDF could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReport.cpp" line="103"/>
        <source>it is open for reading only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="293"/>
        <source>Device groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="295"/>
        <location filename="../report/PdfReportLayout.cpp" line="350"/>
        <source>The site has no groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="305"/>
        <location filename="../report/SiteWorkbook.cpp" line="409"/>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="306"/>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="320"/>
        <source>Storage estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="348"/>
        <source>Bandwidth by group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="361"/>
        <source>The %1 groups of the largest bandwidth, and the other groups together in the hatched bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="370"/>
        <location filename="../report/SiteWorkbook.cpp" line="533"/>
        <source>Encoding proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="567"/>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="21"/>
        <source>Site bandwidth report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="34"/>
        <source>en</source>
        <comment>the code of the language of this translation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="41"/>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="43"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="45"/>
        <location filename="../report/ReportTexts.cpp" line="243"/>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="47"/>
        <location filename="../report/ReportTexts.cpp" line="169"/>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="49"/>
        <source>Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="51"/>
        <source>Rate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="53"/>
        <location filename="../report/ReportTexts.cpp" line="300"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="55"/>
        <location filename="../report/ReportTexts.cpp" line="305"/>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="57"/>
        <location filename="../report/ReportTexts.cpp" line="275"/>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="59"/>
        <location filename="../report/ReportTexts.cpp" line="310"/>
        <source>Bit rate (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="61"/>
        <source>Bandwidth (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="99"/>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="129"/>
        <source>Other groups (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="134"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="139"/>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="144"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="149"/>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="154"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="159"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="164"/>
        <source>Prepared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="174"/>
        <source>IPC channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="179"/>
        <source>DVR channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="184"/>
        <source>Bandwidth of the groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="189"/>
        <source>Required link bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="194"/>
        <source>The link is planned for 70 % load: the required bandwidth is the groups&apos; bandwidth × 10 ÷ 7, rounded up. As in the calculator&apos;s window, 1 Mbps counts 1024 kbps and 1 Gbps counts 1024 Mbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="201"/>
        <source>Retention (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="206"/>
        <source>Recording (hours a day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="211"/>
        <source>Storage needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="217"/>
        <source>Each group&apos;s storage: its channels&apos; bit rates × recorded streams × 3600 seconds × hours a day × the share of the time it records (the event share, or all of it) × its days of retention, in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="221"/>
        <source>The estimate records one stream per channel at its group&apos;s bit rate: the channels&apos; bit rates × 3600 seconds × hours a day × days of retention, in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="228"/>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="233"/>
        <source>Recorded streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="238"/>
        <source>Share of the time recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="248"/>
        <source>Network link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="253"/>
        <source>Link bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="259"/>
        <source>%1 Mbps (custom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="265"/>
        <source>Video standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="280"/>
        <source>Stream type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="285"/>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="285"/>
        <source>Sub stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="290"/>
        <source>Stream count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="295"/>
        <source>Proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="315"/>
        <source>Resolution priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="320"/>
        <source>Frame-rate priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="325"/>
        <source>No setting fits the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="330"/>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="335"/>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="340"/>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="345"/>
        <source>Uplink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="350"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="355"/>
        <source>% of uplink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="360"/>
        <source>PoE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="365"/>
        <source>PoE budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="370"/>
        <source>PoE per camera (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="375"/>
        <source>not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="380"/>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="385"/>
        <source>Incoming limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="390"/>
        <source>Incoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="395"/>
        <source>% of limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="400"/>
        <source>Usable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="405"/>
        <source>Needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="410"/>
        <source>Days that fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="415"/>
        <source>Link speeds are decimal: 1 Mbps is 1000 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="420"/>
        <source>A switch is busy when its load passes 70 % of its uplink. A switch or recorder is over when a load passes its limit, its PoE budget or its usable storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="426"/>
        <source>%1 (Mbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="165"/>
        <location filename="../report/SiteWorkbook.cpp" line="174"/>
        <source>the workbook could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="169"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="431"/>
        <location filename="../report/SiteWorkbook.cpp" line="419"/>
        <location filename="../report/SiteWorkbook.cpp" line="422"/>
        <location filename="../report/SiteWorkbook.cpp" line="516"/>
        <source>%1 (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="436"/>
        <source>%1 (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="441"/>
        <location filename="../report/SiteWorkbook.cpp" line="424"/>
        <location filename="../report/SiteWorkbook.cpp" line="517"/>
        <source>%1 (TB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/WorkbookReport.cpp" line="12"/>
        <source>The workbook %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteToolBar</name>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.ui" line="9"/>
        <source>SiteToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.ui" line="25"/>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="19"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="20"/>
        <source>New, open and save sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="21"/>
        <source>Site menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplitGroupQuestion</name>
    <message>
        <location filename="../ui/SplitGroupQuestion.cpp" line="12"/>
        <source>Split Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SplitGroupQuestion.cpp" line="13"/>
        <source>Channels that stay in %1 (the rest make a new group):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="52"/>
        <source>Export Data</source>
        <translation>Export template</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="59"/>
        <source>Import Templete</source>
        <translation>Import template</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="66"/>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="455"/>
        <source>Use the Shipped Scenes</source>
        <translation>Use the shipped scenes</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="354"/>
        <source>Update Data</source>
        <translation>Update scenes</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="376"/>
        <source>Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="377"/>
        <source>Hospital,H.265,720P,1204,D:\scene\hospital1.png
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="378"/>
        <source>Hospital,H.264,1080P,2048,D:\scene\hospital2.png
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="428"/>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="441"/>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="453"/>
        <source>Remove the imported scene table and its pictures? The scenes shipped with the program are used again from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="473"/>
        <source>Export Success.</source>
        <translation>Template exported.</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="473"/>
        <source>Export Failure.</source>
        <translation>Export failed.</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="476"/>
        <source>Import Success, Restart Software to Work.</source>
        <translation>Imported: restart the program to use the scenes.</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="476"/>
        <source>Import Failure.</source>
        <translation>Import failed.</translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="479"/>
        <source>The shipped scenes apply after a restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="480"/>
        <source>The imported scenes could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetDeviceListBorder</name>
    <message>
        <location filename="../ui/WidgetDeviceListBorder/WidgetDeviceListBorder.ui" line="32"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;NO DEVICE, &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;Please Add Device!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:18pt; color:#D9DaDb;&quot;&gt;No devices yet: &lt;/span&gt;&lt;span style=&quot; font-size:18pt; font-weight:600; color:#D9dadb;&quot;&gt;add a device group.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
