<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>This grid lists %n gauge; only the first %1 are shown.</numerusform>
            <numerusform>This grid lists %n gauges; only the first %1 are shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>This page lists %n plot; only the first %1 are shown.</numerusform>
            <numerusform>This page lists %n plots; only the first %1 are shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BETA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <source>Voice Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BETA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
