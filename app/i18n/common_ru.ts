<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <source>Downloading Crash Report from Device</source>
        <translation>Загрузка отчёта о сбое с устройства</translation>
    </message>
    <message>
        <source>Download Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Uploading Crash Report to Server</source>
        <translation>Отправка отчёта о сбое на сервер</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Ошибка отправки</translation>
    </message>
</context>
<context>
    <name>ChannelManager</name>
    <message>
        <source>Unable to load channels. Please try writing to a device, reading back and then saving.</source>
        <translation>Не удалось загрузить каналы. Попробуйте записать на устройство, считать обратно и затем сохранить.</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>файл отсутствует</translation>
    </message>
    <message>
        <source>the program&apos;s own copy cannot be read</source>
        <translation>не удаётся прочитать копию, входящую в программу</translation>
    </message>
    <message>
        <source>The channel catalogue could not be used (%1) and was replaced by the program&apos;s own.</source>
        <translation>Не удалось использовать каталог каналов (%1), он заменён каталогом из программы.</translation>
    </message>
    <message>
        <source>The file is not a channel database: %1.</source>
        <translation>Файл не является базой данных каналов: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel database: %1.</source>
        <translation>Не удаётся проверить базу данных каналов: %1.</translation>
    </message>
    <message>
        <source>The file is not a channel preferences database: %1.</source>
        <translation>Файл не является базой данных настроек каналов: %1.</translation>
    </message>
    <message>
        <source>Unable to check the channel preferences: %1.</source>
        <translation>Не удаётся проверить настройки каналов: %1.</translation>
    </message>
    <message>
        <source>Unable to save %1: %2</source>
        <translation>Не удаётся сохранить %1: %2</translation>
    </message>
    <message>
        <source>Unable to read the channel preferences from %1.</source>
        <translation>Не удаётся прочитать настройки каналов из %1.</translation>
    </message>
    <message>
        <source>the preferences cannot be read</source>
        <translation>не удаётся прочитать настройки</translation>
    </message>
    <message>
        <source>Unable to write the channel preferences to %1: %2</source>
        <translation>Не удаётся записать настройки каналов в %1: %2</translation>
    </message>
    <message>
        <source>it cannot be opened (%1)</source>
        <translation>не удаётся открыть файл (%1)</translation>
    </message>
    <message>
        <source>its tables cannot be created</source>
        <translation>не удаётся создать таблицы файла</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>cannot write beside %1: %2</source>
        <translation>не удаётся записать рядом с %1: %2</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>файл не является базой данных SQLite</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>файл повреждён (%1)</translation>
    </message>
    <message>
        <source>its channels cannot be read (%1)</source>
        <translation>не удаётся прочитать каналы файла (%1)</translation>
    </message>
    <message>
        <source>table %1 has no column %2</source>
        <translation>в таблице %1 нет столбца %2</translation>
    </message>
    <message>
        <source>it holds none of the channel preference tables</source>
        <translation>файл не содержит ни одной из таблиц настроек каналов</translation>
    </message>
    <message>
        <source>Unknown - %1 %2</source>
        <translation>Неизвестно - %1 %2</translation>
    </message>
    <message>
        <source>NO CHANNEL</source>
        <translation>НЕТ КАНАЛА</translation>
    </message>
    <message>
        <source>The channel preferences could not be used (%1) and start afresh.</source>
        <translation>Не удалось использовать настройки каналов (%1), они созданы заново.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc.</source>
        <translation>Язык приложения, например --locale en, --locale en_AU, --locale ja и т. д.</translation>
    </message>
    <message>
        <source>locale</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Show this help information.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show application version information.</source>
        <translation>Показать версию приложения.</translation>
    </message>
    <message>
        <source>Vardix application suite</source>
        <translation>Набор приложений Vardix</translation>
    </message>
</context>
<context>
    <name>ConfigurationPresenter</name>
    <message>
        <source>the file is missing or cannot be read</source>
        <translation>файл отсутствует или не читается</translation>
    </message>
    <message>
        <source>the file is damaged or is not a layout file</source>
        <translation>файл повреждён или не является файлом макета</translation>
    </message>
    <message>
        <source>the file holds another kind of layout</source>
        <translation>файл содержит макет другого вида</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>это не файл на этом компьютере</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>there is nothing at %1</source>
        <translation>по пути %1 ничего нет</translation>
    </message>
    <message>
        <source>the layout cannot be written out</source>
        <translation>не удаётся записать макет</translation>
    </message>
    <message>
        <source>Could not load %1: %2</source>
        <translation>Не удалось загрузить %1: %2</translation>
    </message>
</context>
<context>
    <name>ConnectionErrors</name>
    <message>
        <source>Connection refused — check credentials or server address</source>
        <translation>Соединение отклонено — проверьте учётные данные или адрес сервера</translation>
    </message>
    <message>
        <source>Connection rejected — check credentials or server status</source>
        <translation>Соединение разорвано сервером — проверьте учётные данные или состояние сервера</translation>
    </message>
    <message>
        <source>Host not found: </source>
        <translation>Узел не найден: </translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Истекло время ожидания соединения</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>SSL error — try toggling the SSL setting</source>
        <translation>Ошибка SSL — попробуйте переключить параметр SSL</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <source>The recording has reached its memory limit of %1 MiB: further channels are shown live but not recorded</source>
        <translation>Запись достигла предела памяти в %1 МиБ: остальные каналы отображаются в реальном времени, но не записываются</translation>
    </message>
    <message>
        <source>writing failed: %1</source>
        <translation>не удалось записать данные: %1</translation>
    </message>
    <message>
        <source>the recording holds no samples</source>
        <translation>запись не содержит отсчётов</translation>
    </message>
    <message>
        <source>the recording has more than %1 channels</source>
        <translation>в записи больше %1 каналов</translation>
    </message>
    <message>
        <source>the recording needs more than the %1 MiB the data logger may hold</source>
        <translation>записи нужно больше %1 МиБ, которые может хранить регистратор</translation>
    </message>
    <message>
        <source>channel %1 holds %2 values for %3 times</source>
        <translation>канал %1: значений — %2, отметок времени — %3</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>файл обрезан</translation>
    </message>
    <message>
        <source>the file is not a recording</source>
        <translation>файл не является записью</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>the visible window holds no samples</source>
        <translation>видимое окно не содержит отсчётов</translation>
    </message>
    <message>
        <source>recording went on and its oldest samples left the ring before they were saved</source>
        <translation>запись продолжалась, и самые старые отсчёты покинули буфер до сохранения</translation>
    </message>
    <message>
        <source>Some times in the loaded recording disagree with the others: those samples are placed by the recording&apos;s usual spacing</source>
        <translation>Некоторые отметки времени в загруженной записи противоречат остальным: эти отсчёты размещены с обычным для записи интервалом</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock disagreed with when its data arrived: those samples are placed by their arrival time</source>
        <translation>Часы автомобиля расходились со временем прихода его данных: эти отсчёты размещены по времени их прихода</translation>
    </message>
    <message>
        <source>The loaded recording&apos;s clock stood still longer than its spacing explains: those samples are spread at the recording&apos;s usual spacing</source>
        <translation>Часы загруженной записи стояли дольше, чем объясняет её интервал: эти отсчёты распределены с обычным для записи интервалом</translation>
    </message>
    <message>
        <source>The vehicle&apos;s clock stood still while its data went on arriving: those samples are placed by their arrival time</source>
        <translation>Часы автомобиля стояли, пока его данные продолжали поступать: эти отсчёты размещены по времени их прихода</translation>
    </message>
</context>
<context>
    <name>DataLoggerPresenter</name>
    <message>
        <source>Recording loaded from %1</source>
        <translation>Запись загружена из %1</translation>
    </message>
    <message>
        <source>Could not load the recording %1: %2</source>
        <translation>Не удалось загрузить запись %1: %2</translation>
    </message>
    <message>
        <source>Recording saved to %1</source>
        <translation>Запись сохранена в %1</translation>
    </message>
    <message>
        <source>Could not save the recording to %1: %2</source>
        <translation>Не удалось сохранить запись в %1: %2</translation>
    </message>
    <message>
        <source>Could not load the recording %1: another recording is still loading</source>
        <translation>Не удалось загрузить запись %1: ещё загружается другая запись</translation>
    </message>
    <message>
        <source>Could not clear the recording: %1</source>
        <translation>Не удалось очистить запись: %1</translation>
    </message>
    <message>
        <source>a recording is still being saved</source>
        <translation>запись ещё сохраняется</translation>
    </message>
    <message>
        <source>a recording is still loading</source>
        <translation>запись ещё загружается</translation>
    </message>
</context>
<context>
    <name>ExitPresenter</name>
    <message>
        <source>The program did not close because the recording could not be saved</source>
        <translation>Программа не закрылась, так как не удалось сохранить запись</translation>
    </message>
</context>
<context>
    <name>LocalFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Larger than %1 bytes</source>
        <translation>Больше %1 байт</translation>
    </message>
    <message>
        <source> The old file was kept as %1, beside the earlier copies; the oldest of them was removed to make room.</source>
        <translation> Старый файл сохранён как %1, рядом с прежними копиями; самая старая из них удалена, чтобы освободить место.</translation>
    </message>
    <message>
        <source> The old file was kept as %1.</source>
        <translation> Старый файл сохранён как %1.</translation>
    </message>
</context>
<context>
    <name>LogDownloadPresenter</name>
    <message>
        <source>The log arrived incomplete: %1 of %2 bytes.</source>
        <translation>Журнал получен не полностью: получено байт: %1 из %2.</translation>
    </message>
    <message>
        <source>The log may have arrived incomplete: the device sent it without its length and listed no size to check it against.</source>
        <translation>Журнал, возможно, получен не полностью: устройство отправило его без указания длины и не указало в списке размер для проверки.</translation>
    </message>
</context>
<context>
    <name>MessageFiles</name>
    <message>
        <source>The grids and pages could not be read (%1) and start afresh.</source>
        <translation>Не удалось прочитать сетки и страницы (%1), они созданы заново.</translation>
    </message>
    <message>
        <source> The old file could not be kept: the next change replaces it.</source>
        <translation> Старый файл сохранить не удалось: следующее изменение заменит его.</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>файл повреждён</translation>
    </message>
</context>
<context>
    <name>PlotConfig</name>
    <message>
        <source>The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.</source>
        <translation>Настройки графика не загружены: в них %1 рядов Z, больше, чем %2, которые вмещает график.</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesPresenter</name>
    <message>
        <source>The release notes are larger than %1 MiB</source>
        <translation>Примечания к выпуску больше %1 МиБ</translation>
    </message>
    <message>
        <source>The release notes service sent no readable release history</source>
        <translation>Служба примечаний к выпуску не прислала читаемую историю версий</translation>
    </message>
</context>
<context>
    <name>SettingsPresenter</name>
    <message>
        <source>Could not export the settings to %1: %2</source>
        <translation>Не удалось экспортировать настройки в %1: %2</translation>
    </message>
    <message>
        <source>Settings exported to %1</source>
        <translation>Настройки экспортированы в %1</translation>
    </message>
    <message>
        <source>Could not import the settings from %1: %2</source>
        <translation>Не удалось импортировать настройки из %1: %2</translation>
    </message>
    <message>
        <source>Settings imported from %1</source>
        <translation>Настройки импортированы из %1</translation>
    </message>
    <message>
        <source>; values of the wrong type left as they were: %1</source>
        <translation>; значения неверного типа оставлены без изменений: %1</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>это не JSON (%1)</translation>
    </message>
    <message>
        <source>it holds no JSON object</source>
        <translation>в нём нет объекта JSON</translation>
    </message>
</context>
<context>
    <name>TableSurfacePlot</name>
    <message>
        <source>The table %1 has %2 × %3 cells; only the first %4 × %5 are drawn.</source>
        <translation>В таблице %1 — %2 × %3 ячеек; отрисованы только первые %4 × %5.</translation>
    </message>
</context>
<context>
    <name>TelemetryClient</name>
    <message>
        <source>Failed to parse telemetry data</source>
        <translation>Не удалось разобрать данные телеметрии</translation>
    </message>
    <message>
        <source>The server sent a message larger than the program takes (%1), so the connection was closed.</source>
        <translation>Сервер отправил сообщение больше, чем принимает программа (%1), поэтому соединение закрыто.</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Missing connection parameters</source>
        <translation>Не заданы параметры подключения</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <source>Missing host, username, or password</source>
        <translation>Не указан узел, имя пользователя или пароль</translation>
    </message>
    <message>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Не удалось создать кодер Opus: %1</translation>
    </message>
    <message>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Не удалось создать декодер Opus: %1</translation>
    </message>
    <message>
        <source>Failed to start audio capture</source>
        <translation>Не удалось начать захват звука</translation>
    </message>
    <message>
        <source>Failed to start audio playback</source>
        <translation>Не удалось начать воспроизведение звука</translation>
    </message>
    <message>
        <source>Connected to voice server</source>
        <translation>Подключено к серверу голосовой связи</translation>
    </message>
    <message>
        <source>Audio capture started</source>
        <translation>Подключено к голосовому серверу</translation>
    </message>
    <message>
        <source>Disconnected from voice server</source>
        <translation>Отключено от голосового сервера</translation>
    </message>
    <message>
        <source>Audio playback started</source>
        <translation>Воспроизведение звука начато</translation>
    </message>
    <message>
        <source>Microphone unavailable: nothing you say is sent</source>
        <translation>Микрофон недоступен: ваши слова не передаются</translation>
    </message>
    <message>
        <source>Speaker unavailable: you cannot hear the others</source>
        <translation>Динамик недоступен: вы не слышите остальных</translation>
    </message>
    <message>
        <source>Microphone and speaker unavailable: you can neither speak nor listen</source>
        <translation>Микрофон и динамик недоступны: вы не можете ни говорить, ни слушать</translation>
    </message>
</context>
</TS>
