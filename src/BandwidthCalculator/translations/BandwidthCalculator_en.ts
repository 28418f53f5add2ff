<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="20"/>
        <source>User Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="21"/>
        <source>Update Scence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="22"/>
        <source>v3.0.0.1build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="48"/>
        <source>/User Manual of Kestrow Bandwidth Calculator_V2.0_20160120.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="53"/>
        <source>No user manual found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="58"/>
        <source>Open User&apos;s Manual fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="77"/>
        <source>The language changes at the next start of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="81"/>
        <source>The language could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="82"/>
        <source>The language could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/AboutDialog/AboutDialog.cpp" line="94"/>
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
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="74"/>
        <source>Channel Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="79"/>
        <source>IPC Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="84"/>
        <source>DVR Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="89"/>
        <source>Total Band Width(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="94"/>
        <source>Recording storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandWidthPage/BandWidthPage.cpp" line="95"/>
        <source>one recorded stream per channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BandwidthCalculator</name>
    <message>
        <location filename="../cli/BatchReport.cpp" line="65"/>
        <source>%1 is the site file itself; a report never replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main.cpp" line="76"/>
        <location filename="../cli/BatchReport.cpp" line="50"/>
        <source>BandwidthCalculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main.cpp" line="82"/>
        <source>The site file %1 could not be handed to the copy of the program that is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="53"/>
        <source>Site files (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="90"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="235"/>
        <location filename="../report/SiteReport.cpp" line="17"/>
        <source>Bandwidth Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="190"/>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="191"/>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="192"/>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="194"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="393"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="195"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="349"/>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="197"/>
        <source>Site Details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../main.cpp" line="88"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="277"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="280"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="286"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="300"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="307"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="317"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="329"/>
        <source>Open Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="268"/>
        <source>New Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="286"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="300"/>
        <source>%1 could not be opened.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="347"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="363"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="377"/>
        <source>Save Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="370"/>
        <source>Save Site As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="389"/>
        <source>The site &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="393"/>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="349"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="393"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="507"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="67"/>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="67"/>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="68"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="68"/>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="318"/>
        <source>Open %1? The site &quot;%2&quot; will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="319"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="319"/>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="348"/>
        <source>%1 was changed by another program since it was opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="349"/>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="390"/>
        <source>The site &quot;%1&quot; has unsaved changes. Do you want to save them before %2 opens?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="449"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="455"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="470"/>
        <source>Unsaved Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="449"/>
        <source>The copy of unsaved work from the last run cannot be read. It was kept as %1.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="456"/>
        <source>The program ended last time without saving the site. A copy of the unsaved work was kept on %1 (groups: %2). Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="460"/>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="460"/>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="498"/>
        <source>Save Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="498"/>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="499"/>
        <source>Save PDF Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="499"/>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="500"/>
        <source>Save Excel Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="500"/>
        <source>Excel workbooks (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="507"/>
        <source>Writing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="551"/>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="520"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="520"/>
        <source>Saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="638"/>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="641"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/BandwidthCalculator/BandwidthCalculator.cpp" line="641"/>
        <source>Exit the Bandwidth Calculator software?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapacityCalculation</name>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="44"/>
        <source>Capacity Calculation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="56"/>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="107"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.ui" line="125"/>
        <source>Calculate Net Parameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="22"/>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="23"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/CapacityCalculation/CapacityCalculation.cpp" line="107"/>
        <source>Clear all the channels?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceAddPage</name>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="26"/>
        <source>Gpbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="28"/>
        <source>Mpbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceAddPage/DeviceAddPage.cpp" line="32"/>
        <source>Kpbs</source>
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
        <source>Add Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="132"/>
        <source>Channel Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="165"/>
        <source>Channel Counts :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="195"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="532"/>
        <source>Device Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="219"/>
        <source>Stream Counts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="249"/>
        <source>Encode Section :        </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="261"/>
        <source>Fixed Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="271"/>
        <source>VarRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="300"/>
        <source>Device Resolution :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="333"/>
        <source>Frame Rate :     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="357"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="652"/>
        <source>Encoding Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="391"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="420"/>
        <source>Recommend Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="442"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="205"/>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="455"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="505"/>
        <source>Setting Parameters :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="556"/>
        <source>Custom BandWidth (Mbps) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="580"/>
        <source>Net Link :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="604"/>
        <source>Select BandWidth :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="628"/>
        <source>Video Standard :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="676"/>
        <source>Stream Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.ui" line="700"/>
        <source>Stream Count :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="249"/>
        <source>Channel Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="255"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="290"/>
        <source>PAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="256"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="290"/>
        <source>NTSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="257"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="279"/>
        <source>IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="257"/>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="279"/>
        <source>DVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="295"/>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="296"/>
        <source>Sub stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="536"/>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="205"/>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="536"/>
        <source>The site holds %1 groups, as many as a site can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="602"/>
        <source>%1 kbps is not a rate from 0 to 204800 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="604"/>
        <source>&quot;%1&quot; is not a number. Enter a rate from 0 to 204800 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="606"/>
        <source>The scene has no recommended rate for this encoding and resolution. Enter a rate or choose another resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="608"/>
        <source>The rate field is empty. Enter a rate in kbps before updating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceEditor/DeviceEditor.cpp" line="609"/>
        <source>The rate field is empty. Enter a rate in kbps before adding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceItemWidget</name>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="80"/>
        <source>Stream Counts : %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="81"/>
        <source>Stream Counts : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="94"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="148"/>
        <source>Frame Rate : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="96"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="147"/>
        <source>Fixted Rate : %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="149"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="156"/>
        <source>Resolution : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="150"/>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="157"/>
        <source>Encode Type : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="155"/>
        <source>Variable Rate : %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/DeviceItemWidget/DeviceItemWidget.cpp" line="158"/>
        <source>Scene Type : %1</source>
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
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="158"/>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <source> Priority Calculate Result 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/EncodeingPage/EncodeingPage.cpp" line="123"/>
        <source> Priority Calculate Result 2</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ExportMenuAction/ExportMenuAction.ui" line="40"/>
        <source>   Site Details...</source>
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
    <name>ReportFiles</name>
    <message>
        <location filename="../report/ReportFiles.cpp" line="12"/>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportFiles.cpp" line="55"/>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.ui" line="50"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;&lt;span style=&quot; font-weight:600; color:#acacac;&quot;&gt;Get Picture Failure&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/ScenceSelector/ScenceSelector.cpp" line="138"/>
        <source>Get Picture Failure</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SectionBar/SectionBar.cpp" line="28"/>
        <source>Export a report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteDetailsDialog</name>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="18"/>
        <source>Site name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="28"/>
        <source>Customer :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="38"/>
        <source>Address :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="48"/>
        <source>Planner :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.ui" line="58"/>
        <source>Notes :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteDetailsDialog/SiteDetailsDialog.cpp" line="13"/>
        <source>Site Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteDocument</name>
    <message>
        <location filename="../site/SiteDocument.cpp" line="46"/>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <location filename="../data/SiteFile.cpp" line="74"/>
        <source>the name is not a text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="81"/>
        <source>the device type must be IPC or DVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="93"/>
        <source>the rate mode must be fixed or scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="101"/>
        <source>the resolution, frame rate, scene and encoding must be texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="131"/>
        <source>The file holds no list of groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="136"/>
        <source>The file holds %1 groups; a site holds at most 100000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="149"/>
        <source>the group is not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="151"/>
        <source>the number %1 is used by an earlier group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="153"/>
        <source>Group %1 (&quot;%2&quot;): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="161"/>
        <source>Control characters in the texts of its groups were replaced by spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="170"/>
        <source>The site details are not a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="180"/>
        <source>The site detail &quot;%1&quot; must be a text of at most 2000 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="193"/>
        <source>The retention must be a whole number of days from 1 to 3650.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="202"/>
        <source>The recording time must be a whole number of hours from 1 to 24 a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="247"/>
        <source>The file is not a site file of this program: its &quot;format&quot; is not &quot;kestrow-bandwidth-site&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="252"/>
        <source>The file gives no valid site file version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="256"/>
        <source>The file is a site file of version %1; this program reads version 1 only. Open it with a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="308"/>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="314"/>
        <source>The file is not a site file: %1 at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="318"/>
        <source>The file is not a site file: it holds no JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="328"/>
        <source>The site name must be a text of at most 2000 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="334"/>
        <source>The video standard must be PAL or NTSC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="355"/>
        <source>The file is larger than %1 MB; no site file is that large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="359"/>
        <source>The file cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../data/SiteFile.cpp" line="393"/>
        <source>The site could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteHistory</name>
    <message>
        <location filename="../site/SiteHistory.cpp" line="22"/>
        <source>add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="42"/>
        <source>delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="62"/>
        <source>update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="84"/>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="104"/>
        <source>switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="146"/>
        <source>change the storage values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../site/SiteHistory.cpp" line="179"/>
        <source>change the site details</source>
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
        <location filename="../report/PdfReportLayout.cpp" line="122"/>
        <source>Device groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="124"/>
        <location filename="../report/PdfReportLayout.cpp" line="175"/>
        <source>The site has no groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="148"/>
        <location filename="../report/SiteWorkbook.cpp" line="262"/>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="149"/>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="163"/>
        <source>Storage estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="173"/>
        <source>Bandwidth by group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="185"/>
        <source>The %1 groups of the largest bandwidth, and the other groups together in the hatched bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="194"/>
        <location filename="../report/SiteWorkbook.cpp" line="382"/>
        <source>Encoding proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/PdfReportLayout.cpp" line="369"/>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="19"/>
        <source>Site bandwidth report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="26"/>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="28"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="30"/>
        <location filename="../report/ReportTexts.cpp" line="194"/>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="32"/>
        <location filename="../report/ReportTexts.cpp" line="140"/>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="34"/>
        <source>Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="36"/>
        <source>Rate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="38"/>
        <location filename="../report/ReportTexts.cpp" line="251"/>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="40"/>
        <location filename="../report/ReportTexts.cpp" line="256"/>
        <source>Frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="42"/>
        <location filename="../report/ReportTexts.cpp" line="226"/>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="44"/>
        <location filename="../report/ReportTexts.cpp" line="261"/>
        <source>Bit rate (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="48"/>
        <source>Bandwidth (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="68"/>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="100"/>
        <source>Other groups (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="105"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="110"/>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="115"/>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="120"/>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="125"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="130"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="135"/>
        <source>Prepared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="145"/>
        <source>IPC channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="150"/>
        <source>DVR channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="155"/>
        <source>Bandwidth of the groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="160"/>
        <source>Required link bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="165"/>
        <source>The link is planned for 70 % load: the required bandwidth is the groups&apos; bandwidth × 10 ÷ 7, rounded up. As in the calculator&apos;s window, 1 Mbps counts 1024 kbps and 1 Gbps counts 1024 Mbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="172"/>
        <source>Retention (days)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="177"/>
        <source>Recording (hours a day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="182"/>
        <source>Storage needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="187"/>
        <source>The estimate records one stream per channel at its group&apos;s bit rate: the channels&apos; bit rates × 3600 seconds × hours a day × days of retention, in decimal units (1 GB = 1,000,000,000 bytes, 1 TB = 1,000 GB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="199"/>
        <source>Network link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="204"/>
        <source>Link bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="210"/>
        <source>%1 Mbps (custom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="216"/>
        <source>Video standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="231"/>
        <source>Stream type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="236"/>
        <source>Main stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="236"/>
        <source>Sub stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="241"/>
        <source>Stream count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="246"/>
        <source>Proposal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="266"/>
        <source>Resolution priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="271"/>
        <source>Frame-rate priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/ReportTexts.cpp" line="276"/>
        <source>No setting fits the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="109"/>
        <location filename="../report/SiteWorkbook.cpp" line="115"/>
        <source>the workbook could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="113"/>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="272"/>
        <location filename="../report/SiteWorkbook.cpp" line="275"/>
        <location filename="../report/SiteWorkbook.cpp" line="365"/>
        <source>%1 (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/SiteWorkbook.cpp" line="277"/>
        <location filename="../report/SiteWorkbook.cpp" line="366"/>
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
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="13"/>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/SiteToolBar/SiteToolBar.cpp" line="14"/>
        <source>New, open and save sites</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="52"/>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="59"/>
        <source>Import Templete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.ui" line="66"/>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="455"/>
        <source>Use the Shipped Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="354"/>
        <source>Update Data</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="473"/>
        <source>Export Failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="476"/>
        <source>Import Success, Restart Software to Work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/UpdateDialog/UpdateDialog.cpp" line="476"/>
        <source>Import Failure.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
