<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ChatOverlay</name>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Show whole line</source>
        <translation>Показать строку целиком</translation>
    </message>
</context>
<context>
    <name>ColorSlider</name>
    <message>
        <source>Use the Plus or Minus key to increase or decrease values.
Press Shift or Ctrl+Shift Key to more precise adjustments</source>
        <translation>Клавиши «плюс» и «минус» увеличивают или уменьшают значение.
Shift или Ctrl+Shift — для точной настройки</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
</context>
<context>
    <name>ConfigFileCommand</name>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>CredentialsView</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Сохранённые автомобили</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <source>Enter vehicle name…</source>
        <translation>Введите имя автомобиля…</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter password…</source>
        <translation>Введите пароль…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Удалить выбранное</translation>
    </message>
</context>
<context>
    <name>DataGrid</name>
    <message numerus="yes">
        <source>This grid lists %n gauge(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>В этой сетке %n индикатор; показаны только первые %1.</numerusform>
            <numerusform>В этой сетке %n индикатора; показаны только первые %1.</numerusform>
            <numerusform>В этой сетке %n индикаторов; показаны только первые %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <source>New Grid</source>
        <translation>Новая сетка</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Data Grid Setup</source>
        <translation>Настройка сетки данных</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Группа без имени</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Grids</source>
        <translation>Сетки</translation>
    </message>
    <message>
        <source>Unnamed Grid</source>
        <translation>Сетка без имени</translation>
    </message>
    <message>
        <source>Add Grid</source>
        <translation>Добавить сетку</translation>
    </message>
    <message>
        <source>Grid Name</source>
        <translation>Имя сетки</translation>
    </message>
    <message>
        <source>Delete Grid</source>
        <translation>Удалить сетку</translation>
    </message>
    <message>
        <source>Grid Layout</source>
        <translation>Разметка сетки</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Импортировать группу</translation>
    </message>
    <message>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Группа сеток (*.gridgroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Сохранить группу</translation>
    </message>
    <message>
        <source>Import Grid</source>
        <translation>Импортировать сетку</translation>
    </message>
    <message>
        <source>Data Grid (*.datagrid)</source>
        <translation>Сетка данных (*.datagrid)</translation>
    </message>
    <message>
        <source>Save Grid</source>
        <translation>Сохранить сетку</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <source>Edit Grid Settings</source>
        <translation>Изменить настройки сетки</translation>
    </message>
</context>
<context>
    <name>DefaultWindowDialog</name>
    <message>
        <source>Set Default Window (ms)</source>
        <translation>Задать окно по умолчанию (мс)</translation>
    </message>
    <message>
        <source>Window Duration (ms)</source>
        <translation>Длительность окна (мс)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Paste Here</source>
        <translation>Вставить сюда</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <source>Data Channels</source>
        <translation>Каналы данных</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <source>New Page</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Live Data Setup</source>
        <translation>Настройка живых данных</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Unnamed Group</source>
        <translation>Группа без имени</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Unnamed Page</source>
        <translation>Страница без имени</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <source>Page Name</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <source>Plot Count</source>
        <translation>Число графиков</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
    </message>
    <message>
        <source>Import Group</source>
        <translation>Импортировать группу</translation>
    </message>
    <message>
        <source>Logging Group (*.logginggroup)</source>
        <translation>Группа записи (*.logginggroup)</translation>
    </message>
    <message>
        <source>Save Group</source>
        <translation>Сохранить группу</translation>
    </message>
    <message>
        <source>Import Page</source>
        <translation>Импортировать страницу</translation>
    </message>
    <message>
        <source>Logging Page (*.loggingpage)</source>
        <translation>Страница записи (*.loggingpage)</translation>
    </message>
    <message>
        <source>Save Page</source>
        <translation>Сохранить страницу</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>over an hour ago</source>
        <translation>больше часа назад</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>Список событий</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoggingGroupView</name>
    <message numerus="yes">
        <source>This page lists %n plot(s); only the first %1 are shown.</source>
        <translation>
            <numerusform>На этой странице %n график; показаны только первые %1.</numerusform>
            <numerusform>На этой странице %n графика; показаны только первые %1.</numerusform>
            <numerusform>На этой странице %n графиков; показаны только первые %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Telemetry Disconnected</source>
        <translation>Телеметрия отключена</translation>
    </message>
    <message>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Телеметрия [%1] %2 кбит/с</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>Voice Connected [%1]</source>
        <translation>Голосовая связь подключена [%1]</translation>
    </message>
    <message>
        <source>Voice Disconnected</source>
        <translation>Голосовая связь отключена</translation>
    </message>
    <message>
        <source>Chat Connected [%1]</source>
        <translation>Чат подключён [%1]</translation>
    </message>
    <message>
        <source>Chat Disconnected</source>
        <translation>Чат отключён</translation>
    </message>
    <message>
        <source>Open Chat Console</source>
        <translation>Открыть консоль чата</translation>
    </message>
    <message>
        <source>Live Data</source>
        <translation>Живые данные</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone or Speaker</source>
        <translation>Голос [%1]: нет микрофона и динамика</translation>
    </message>
    <message>
        <source>Voice [%1]: No Microphone</source>
        <translation>Голос [%1]: нет микрофона</translation>
    </message>
    <message>
        <source>Voice [%1]: No Speaker</source>
        <translation>Голос [%1]: нет динамика</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>БЕТА</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Connect Voice</source>
        <translation>Подключить голосовую связь</translation>
    </message>
    <message>
        <source>Disconnect Voice</source>
        <translation>Отключить голосовую связь</translation>
    </message>
    <message>
        <source>Connect Text Chat</source>
        <translation>Подключить текстовый чат</translation>
    </message>
    <message>
        <source>Disconnect Text Chat</source>
        <translation>Отключить текстовый чат</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Voice Settings</source>
        <translation>Настройки голосовой связи</translation>
    </message>
    <message>
        <source>Text Chat Settings</source>
        <translation>Настройки текстового чата</translation>
    </message>
    <message>
        <source>Manage Saved Vehicles</source>
        <translation>Управление сохранёнными автомобилями</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Resume Logging</source>
        <translation>Возобновить запись</translation>
    </message>
    <message>
        <source>Pause Logging</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Set Default Window (ms): </source>
        <translation>Задать окно по умолчанию (мс): </translation>
    </message>
    <message>
        <source>Clear Logged Data</source>
        <translation>Очистить записанные данные</translation>
    </message>
    <message>
        <source>Save Log to File</source>
        <translation>Сохранить запись в файл</translation>
    </message>
    <message>
        <source>Save Visible Window to File</source>
        <translation>Сохранить видимое окно в файл</translation>
    </message>
    <message>
        <source>Load Log from File</source>
        <translation>Загрузить запись из файла</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Show Chat Console</source>
        <translation>Показать консоль чата</translation>
    </message>
    <message>
        <source>Window Count</source>
        <translation>Количество окон</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Трасса</translation>
    </message>
    <message>
        <source>Track + Grid</source>
        <translation>Трасса + сетка</translation>
    </message>
    <message>
        <source>Plot + Grid</source>
        <translation>График + сетка</translation>
    </message>
    <message>
        <source>Plot + Plot</source>
        <translation>График + график</translation>
    </message>
    <message>
        <source>Set Track File</source>
        <translation>Выбрать файл трассы</translation>
    </message>
    <message>
        <source>Set GPX File</source>
        <translation>Выбрать файл GPX</translation>
    </message>
    <message>
        <source>Connect Waypoints</source>
        <translation>Соединять путевые точки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Сохранить запись в файл</translation>
    </message>
    <message>
        <source>Data Log File (*.dlf)</source>
        <translation>Файл записи данных (*.dlf)</translation>
    </message>
    <message>
        <source>Save visible window to file</source>
        <translation>Сохранить видимое окно в файл</translation>
    </message>
    <message>
        <source>Load log from file</source>
        <translation>Загрузить запись из файла</translation>
    </message>
    <message>
        <source>Choose a track map GeoJSON file</source>
        <translation>Выберите файл GeoJSON с картой трассы</translation>
    </message>
    <message>
        <source>GeoJSON files (*.geojson)</source>
        <translation>Файлы GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Choose a GPX file</source>
        <translation>Выберите файл GPX</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>Файлы GPX (*.gpx)</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
</context>
<context>
    <name>QuitDuringSaveDialog</name>
    <message>
        <source>%1 is still being saved. The program closes once it is written.
Quit now without it?</source>
        <translation>%1 ещё сохраняется. Программа закроется, как только файл будет записан.
Выйти сейчас без него?</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Продолжить ожидание</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>Выйти без сохранения</translation>
    </message>
</context>
<context>
    <name>RecordingLoadProgress</name>
    <message>
        <source>Loading recording %1</source>
        <translation>Загрузка записи %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Saving recording %1</source>
        <translation>Сохранение записи %1</translation>
    </message>
    <message>
        <source>The program closes once the recording is written</source>
        <translation>Программа закроется, как только запись будет записана</translation>
    </message>
</context>
<context>
    <name>SavedVehicleBox</name>
    <message>
        <source>Saved Vehicles</source>
        <translation>Автомобили</translation>
    </message>
</context>
<context>
    <name>ServerPresetBox</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Австралия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Другой</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Использовать SSL</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <source>Text Chat Settings</source>
        <translation>Настройки текстового чата</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Использовать SSL/TLS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
</context>
<context>
    <name>TimePlotAxisOptions</name>
    <message>
        <source>Y Axis Min</source>
        <translation>Мин. оси Y</translation>
    </message>
    <message>
        <source>Y Axis Max</source>
        <translation>Макс. оси Y</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Автомасштаб</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>Канал 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>Канал 4</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>Канал 5</translation>
    </message>
    <message>
        <source>Channel 6</source>
        <translation>Канал 6</translation>
    </message>
    <message>
        <source>Channel 7</source>
        <translation>Канал 7</translation>
    </message>
    <message>
        <source>Channel 8</source>
        <translation>Канал 8</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Accel: %1%</source>
        <translation>Газ: %1 %</translation>
    </message>
    <message>
        <source>Brake: %1 kPa</source>
        <translation>Тормоз: %1 кПа</translation>
    </message>
    <message>
        <source>Gear: %1</source>
        <translation>Передача: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Speed: %1 kph</source>
        <translation>Скорость: %1 км/ч</translation>
    </message>
    <message>
        <source>Power: %1 kW</source>
        <translation>Мощность: %1 кВт</translation>
    </message>
    <message>
        <source>Torque: %1 Nm</source>
        <translation>Момент: %1 Н·м</translation>
    </message>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <source>Voice Settings</source>
        <translation>Настройки голосовой связи</translation>
    </message>
    <message>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Использовать SSL/TLS</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0 — высший, 10 — низший)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключиться</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Push-to-Talk (PTT)</source>
        <translation>Нажми и говори (PTT)</translation>
    </message>
    <message>
        <source>Enable Push-to-Talk</source>
        <translation>Включить «нажми и говори»</translation>
    </message>
    <message>
        <source>PTT Key:</source>
        <translation>Клавиша PTT:</translation>
    </message>
    <message>
        <source>Press key...</source>
        <translation>Нажмите клавишу...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rebind</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Enable Audio Playback</source>
        <translation>Включить воспроизведение звука</translation>
    </message>
    <message>
        <source>Voice Activity Detection</source>
        <translation>Обнаружение речи</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>PTT Active</source>
        <translation>PTT включён</translation>
    </message>
    <message>
        <source>PTT Inactive</source>
        <translation>PTT выключен</translation>
    </message>
    <message>
        <source>Voice Detected</source>
        <translation>Речь обнаружена</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Тишина</translation>
    </message>
    <message>
        <source>Key(%1)</source>
        <translation>Клавиша (%1)</translation>
    </message>
</context>
<context>
    <name>VxColorPicker</name>
    <message>
        <source>Color Picker</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
</context>
<context>
    <name>VxConfirmButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>VxConfirmPopup</name>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlot</name>
    <message>
        <source>ms/div</source>
        <translation>мс/дел</translation>
    </message>
    <message>
        <source>Edit Plot Settings</source>
        <translation>Изменить настройки графика</translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetup</name>
    <message>
        <source>Channel </source>
        <translation>Канал </translation>
    </message>
</context>
<context>
    <name>VxDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <source>Available Channels:</source>
        <translation>Доступные каналы:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Selected Channels:</source>
        <translation>Выбранные каналы:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>VxFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Папка «%1» не существует.</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The name typed could not be read whole. Please type it again without “#” and “?”.</source>
        <translation>Введённое имя не удалось прочитать целиком. Введите его снова без «#» и «?».</translation>
    </message>
    <message>
        <source>Please type a name: a name of only blanks or dots cannot be saved.</source>
        <translation>Введите имя: имя только из пробелов или точек сохранить нельзя.</translation>
    </message>
    <message>
        <source>The name is too long for the file system. Please shorten it.</source>
        <translation>Имя слишком длинное для файловой системы. Сократите его.</translation>
    </message>
</context>
<context>
    <name>VxFilterComboBox</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>VxFontIconButton</name>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>VxReleaseNotesView</name>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Next Beta</source>
        <translation>Следующая бета</translation>
    </message>
    <message>
        <source>Known Issues</source>
        <translation>Известные проблемы</translation>
    </message>
    <message>
        <source>BETA</source>
        <translation>БЕТА</translation>
    </message>
</context>
<context>
    <name>VxToastOverlay</name>
    <message>
        <source>Notification log</source>
        <translation>Журнал уведомлений</translation>
    </message>
    <message>
        <source>No warnings or errors recorded</source>
        <translation>Предупреждений и ошибок нет</translation>
    </message>
</context>
<context>
    <name>wiring</name>
    <message>
        <source>Telemetry connected</source>
        <translation>Телеметрия подключена</translation>
    </message>
    <message>
        <source>Telemetry disconnected</source>
        <translation>Телеметрия отключена</translation>
    </message>
    <message>
        <source>Telemetry error: </source>
        <translation>Ошибка телеметрии: </translation>
    </message>
    <message>
        <source>Voice connected</source>
        <translation>Голосовая связь подключена</translation>
    </message>
    <message>
        <source>Voice disconnected</source>
        <translation>Голосовая связь отключена</translation>
    </message>
    <message>
        <source>Voice error: </source>
        <translation>Ошибка голосовой связи: </translation>
    </message>
    <message>
        <source>Chat connected</source>
        <translation>Чат подключён</translation>
    </message>
    <message>
        <source>Chat disconnected</source>
        <translation>Чат отключён</translation>
    </message>
    <message>
        <source>Chat login failed: </source>
        <translation>Не удалось войти в чат: </translation>
    </message>
    <message>
        <source>Older chat lines were removed: the chat keeps the newest %1</source>
        <translation>Старые строки чата удалены: в чате хранятся последние %1</translation>
    </message>
    <message>
        <source>Voice connected without a microphone or sound output</source>
        <translation>Голосовая связь подключена без микрофона и без вывода звука</translation>
    </message>
    <message>
        <source>Voice connected without a microphone</source>
        <translation>Голосовая связь подключена без микрофона</translation>
    </message>
    <message>
        <source>Voice connected without sound output</source>
        <translation>Голосовая связь подключена без вывода звука</translation>
    </message>
    <message>
        <source>A chat line from %1 was too long and was not shown</source>
        <translation>Строка чата от %1 слишком длинная и не показана</translation>
    </message>
</context>
</TS>
