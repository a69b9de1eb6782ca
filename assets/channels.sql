-- Sample channel catalogue shipped beside the program as channels.db.
--
-- Every statement ends with ";" outside quotes; the build runs this script into
-- a fresh SQLite file, and the tests build their catalogues from it the same way.
--
-- Identifier layout (qualified_id): bits 0-15 base identifier, 16-23 instance
-- index, 24 version (always 1 here), 28 user, 29 event, 30 string-valued.

CREATE TABLE units (
    id     INTEGER PRIMARY KEY,
    symbol TEXT NOT NULL UNIQUE
);

-- Directed conversions: value = (x + offset_pre_multiply) * multiplier + offset_post_multiply.
-- Every pair has its own reverse row; precision_adjust is added to a channel's
-- decimal places when it is shown in the target unit.
CREATE TABLE unit_conversions_all (
    from_unit            INTEGER NOT NULL REFERENCES units (id),
    to_unit              INTEGER NOT NULL REFERENCES units (id),
    offset_pre_multiply  REAL NOT NULL DEFAULT 0,
    multiplier           REAL NOT NULL CHECK (multiplier <> 0),
    offset_post_multiply REAL NOT NULL DEFAULT 0,
    precision_adjust     INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (from_unit, to_unit)
);

-- Enumerations in either text form: "n=name;..." pairs or a JSON array of
-- {"value", "name", "description", "shortName"} objects.
CREATE TABLE enums (
    id         INTEGER PRIMARY KEY,
    name       TEXT,
    definition TEXT
);

-- One row per channel or event instance.
CREATE TABLE base (
    base_id              INTEGER NOT NULL,
    qualified_id         INTEGER NOT NULL UNIQUE,
    name                 TEXT NOT NULL,
    abbreviation         TEXT NOT NULL,
    units                TEXT NOT NULL DEFAULT '',
    units_id             INTEGER NOT NULL DEFAULT 0,
    dec_places           INTEGER NOT NULL DEFAULT 0,
    interpolate          INTEGER NOT NULL DEFAULT 1,
    lowpass_frequency_hz REAL NOT NULL DEFAULT 0,
    is_event             INTEGER NOT NULL DEFAULT 0,
    is_string            INTEGER NOT NULL DEFAULT 0,
    is_runtime           INTEGER NOT NULL DEFAULT 1,
    display_min          REAL NOT NULL DEFAULT 0,
    display_max          REAL NOT NULL DEFAULT 100,
    warning_min          REAL NOT NULL DEFAULT 0,
    warning_max          REAL NOT NULL DEFAULT 100,
    category             TEXT NOT NULL DEFAULT '',
    quantity             TEXT NOT NULL DEFAULT '',
    variable_name        TEXT NOT NULL UNIQUE,
    enumeration_text     TEXT,
    access_level         INTEGER NOT NULL DEFAULT 0 CHECK (access_level BETWEEN 0 AND 4),
    never_stale          INTEGER NOT NULL DEFAULT 0,
    CHECK (base_id = (qualified_id & 65535)),
    CHECK (is_event = ((qualified_id >> 29) & 1)),
    CHECK (is_string = ((qualified_id >> 30) & 1)),
    CHECK ((qualified_id >> 24) & 1 = 1),
    CHECK ((qualified_id >> 28) & 1 = 0)
);

INSERT INTO units (id, symbol) VALUES
    (1, 'km/h'), (2, 'mph'),
    (3, '°C'), (4, '°F'),
    (5, 'kPa'), (6, 'psi'), (7, 'bar'), (8, 'Pa'),
    (9, 'kW'), (10, 'hp'),
    (11, 'N·m'), (12, 'lb·ft'),
    (13, 'g'), (14, 'm/s²'),
    (15, 'deg'), (16, 'rad'),
    (17, 'm'), (18, 'ft'),
    (19, 'km'), (20, 'mi'),
    (21, '%'), (22, 'rpm'), (23, 'V'), (24, 'A'), (25, 's'), (26, 'deg/s'), (27, 'λ'), (28, 'dB');

INSERT INTO unit_conversions_all
    (from_unit, to_unit, offset_pre_multiply, multiplier, offset_post_multiply, precision_adjust) VALUES
    -- speed
    (1, 2, 0, 0.621371192237334, 0, 0),
    (2, 1, 0, 1.609344, 0, 0),
    -- temperature
    (3, 4, 0, 1.8, 32, 0),
    (4, 3, -32, 0.5555555555555556, 0, 0),
    -- pressure
    (5, 6, 0, 0.14503773773020923, 0, 1),
    (6, 5, 0, 6.894757293168361, 0, -1),
    (5, 7, 0, 0.01, 0, 2),
    (7, 5, 0, 100, 0, -2),
    (6, 7, 0, 0.06894757293168361, 0, 2),
    (7, 6, 0, 14.503773773020923, 0, -1),
    (8, 5, 0, 0.001, 0, 3),
    (5, 8, 0, 1000, 0, -3),
    -- power
    (9, 10, 0, 1.3410220895950278, 0, 0),
    (10, 9, 0, 0.7456998715822702, 0, 0),
    -- torque
    (11, 12, 0, 0.7375621492772654, 0, 0),
    (12, 11, 0, 1.3558179483314004, 0, 0),
    -- acceleration
    (13, 14, 0, 9.80665, 0, -1),
    (14, 13, 0, 0.10197162129779283, 0, 1),
    -- angle
    (15, 16, 0, 0.017453292519943295, 0, 2),
    (16, 15, 0, 57.29577951308232, 0, -2),
    -- length and distance
    (17, 18, 0, 3.280839895013123, 0, 0),
    (18, 17, 0, 0.3048, 0, 0),
    (19, 20, 0, 0.621371192237334, 0, 0),
    (20, 19, 0, 1.609344, 0, 0);

INSERT INTO enums (id, name, definition) VALUES
    (11, 'LoggingStatus', '0=Disabled;1=Armed;2=Logging;3=Idle'),
    (4, 'DBWPIDStatus', '0=Off;1=Active;2=Limited;3=Fault;4=-Int Clamp;5=+Int Clamp'),
    (42, 'LambdaSystemState',
        '0=Off;1=Heating;2=Ready;3=Running;4=Fault Heater Open;5=Fault Heater Short;6=Fault Pump Open;'
        || '7=Fault Sensor Cold;8=Fault Nernst Cell Voltage Low < 0.1V;9=Fault Nernst Cell Voltage High > 1.5V'),
    (50, 'IgnitionState', '0=Off;' || char(10) || '1=Accessory;' || char(10) || '2=Run;' || char(10) || '3=Crank'),
    (52, 'TelemetryProviderStatus',
        '[{"value":0,"name":"Disconnected","shortName":"Off","description":"No link to the telemetry service"},'
        || '{"value":1,"name":"Connecting","shortName":"Conn"},'
        || '{"value":2,"name":"Connected","shortName":"On","description":"Live values are being sent"},'
        || '{"value":3,"name":"Error","shortName":"Err"}]'),
    (43, 'TyreLeakStatus', '0=No Leak, OK;1=Slow Leak;2=Fast Leak;3=Sensor Lost'),
    (9, 'CoprocessorStatus', '0=Booting;1=Running;2=Updating;3=Fault'),
    (58, 'VoiceConnectionStatus', '0=Disconnected;1=Connecting;2=Connected;3=Rejected'),
    -- A catalogue enumeration without a name is shown as "Enum <id>".
    (60, '', '0=Low;1=Medium;2=High'),
    -- An enumeration without values is left out.
    (61, 'Reserved', '');

-- Channels are listed once with their unit symbol; identifiers, flags and unit
-- ids are derived below so that they cannot disagree.
CREATE TEMP TABLE channel_rows (
    qualified_id         INTEGER NOT NULL,
    variable_name        TEXT NOT NULL,
    name                 TEXT NOT NULL,
    abbreviation         TEXT NOT NULL,
    units                TEXT NOT NULL DEFAULT '',
    dec_places           INTEGER NOT NULL DEFAULT 0,
    lowpass_frequency_hz REAL NOT NULL DEFAULT 0,
    display_min          REAL NOT NULL DEFAULT 0,
    display_max          REAL NOT NULL DEFAULT 100,
    warning_min          REAL NOT NULL DEFAULT 0,
    warning_max          REAL NOT NULL DEFAULT 100,
    category             TEXT NOT NULL DEFAULT '',
    quantity             TEXT NOT NULL DEFAULT '',
    interpolate          INTEGER NOT NULL DEFAULT 1,
    enumeration_text     TEXT,
    access_level         INTEGER NOT NULL DEFAULT 0,
    never_stale          INTEGER NOT NULL DEFAULT 0
);

-- The catalogue's first channel and the "no channel" value of channel selections.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, category, interpolate) VALUES
    (0x01000001, 'Zero', 'Zero', 'Zero', 'System', 0),
    (0x21000002, 'None', 'None', 'None', 'System', 0);

-- Numeric channels.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, units, dec_places, lowpass_frequency_hz,
                          display_min, display_max, warning_min, warning_max, category, quantity) VALUES
    (0x01000010, 'EngineSpeed', 'Engine Speed', 'RPM', 'rpm', 0, 20, 0, 9000, 0, 8200, 'Engine', 'Rotational Speed'),
    (0x01000020, 'CoolantTemperature', 'Coolant Temperature', 'CLT', '°C', 1, 1, -40, 150, 60, 110, 'Engine', 'Temperature'),
    (0x01000021, 'OilTemperature', 'Oil Temperature', 'OilT', '°C', 1, 1, -40, 160, 50, 135, 'Engine', 'Temperature'),
    (0x01000022, 'IntakeAirTemperature', 'Intake Air Temperature', 'IAT', '°C', 1, 2, -40, 120, -20, 60, 'Engine', 'Temperature'),
    (0x01000030, 'OilPressure', 'Oil Pressure', 'OilP', 'kPa', 0, 10, 0, 1000, 150, 900, 'Engine', 'Pressure'),
    (0x01000031, 'FuelPressure', 'Fuel Pressure', 'FuelP', 'kPa', 0, 10, 0, 800, 250, 600, 'Fuel', 'Pressure'),
    (0x01000032, 'ManifoldPressure', 'Manifold Pressure', 'MAP', 'kPa', 1, 50, 0, 300, 0, 250, 'Engine', 'Pressure'),
    (0x01000033, 'BarometricPressure', 'Barometric Pressure', 'Baro', 'Pa', 0, 0.5, 80000, 110000, 80000, 110000, 'Environment', 'Pressure'),
    (0x01000040, 'BatteryVoltage', 'Battery Voltage', 'Batt', 'V', 2, 2, 0, 16, 11.5, 14.8, 'Electrical', 'Voltage'),
    (0x01000041, 'SensorSupplyVoltage', 'Sensor Supply Voltage', '5V', 'V', 3, 2, 0, 6, 4.8, 5.2, 'Electrical', 'Voltage'),
    (0x01000042, 'AlternatorCurrent', 'Alternator Current', 'Alt', 'A', 1, 2, 0, 150, 0, 120, 'Electrical', 'Current'),
    (0x01000069, 'ThrottlePosition', 'Throttle Position', 'TPS', '%', 1, 20, 0, 100, 0, 100, 'Driver', 'Ratio'),
    (0x0101006B, 'PedalPositionSensor1', 'Pedal Position Sensor 1', 'APS1', '%', 1, 20, 0, 100, 0, 100, 'Driver', 'Ratio'),
    (0x0102006B, 'PedalPositionSensor2', 'Pedal Position Sensor 2', 'APS2', '%', 1, 20, 0, 100, 0, 100, 'Driver', 'Ratio'),
    (0x0100008D, 'BrakePressureFront', 'Brake Pressure Front', 'BrkF', 'kPa', 0, 20, 0, 10000, 0, 9000, 'Chassis', 'Pressure'),
    (0x0100008E, 'BrakePressureRear', 'Brake Pressure Rear', 'BrkR', 'kPa', 0, 20, 0, 10000, 0, 9000, 'Chassis', 'Pressure'),
    (0x01000090, 'DriveSpeed', 'Drive Speed', 'Speed', 'km/h', 1, 5, 0, 350, 0, 320, 'Vehicle', 'Speed'),
    (0x010000A1, 'GForceLateral', 'G Force Lateral', 'LatG', 'g', 2, 10, -3, 3, -2.5, 2.5, 'Chassis', 'Acceleration'),
    (0x010000A2, 'GForceLongitude', 'G Force Longitudinal', 'LongG', 'g', 2, 10, -3, 3, -2.5, 2.5, 'Chassis', 'Acceleration'),
    (0x010000A3, 'GForceVertical', 'G Force Vertical', 'VertG', 'g', 2, 10, -3, 3, -2.5, 2.5, 'Chassis', 'Acceleration'),
    (0x010000A4, 'YawRate', 'Yaw Rate', 'Yaw', 'deg/s', 1, 10, -180, 180, -150, 150, 'Chassis', 'Angular Velocity'),
    (0x010000A5, 'LongitudinalAcceleration', 'Longitudinal Acceleration', 'AccX', 'm/s²', 2, 10, -30, 30, -25, 25, 'Chassis', 'Acceleration'),
    (0x010000C8, 'EngineTorque', 'Engine Torque', 'Torque', 'N·m', 0, 10, 0, 800, 0, 750, 'Engine', 'Torque'),
    (0x010000D1, 'EnginePower', 'Engine Power', 'Power', 'kW', 1, 10, 0, 600, 0, 550, 'Engine', 'Power'),
    (0x01000700, 'SteeringWheelAngle', 'Steering Wheel Angle', 'Steer', 'deg', 1, 20, -540, 540, -450, 450, 'Driver', 'Angle'),
    (0x01000701, 'SteeringRackAngle', 'Steering Rack Angle', 'Rack', 'rad', 3, 20, -0.6, 0.6, -0.5, 0.5, 'Chassis', 'Angle'),
    (0x01000A34, 'GPSLatitude', 'GPS Latitude', 'Lat', 'deg', 7, 0, -90, 90, -90, 90, 'Location', 'Angle'),
    (0x01000A35, 'GPSLongitude', 'GPS Longitude', 'Lon', 'deg', 7, 0, -180, 180, -180, 180, 'Location', 'Angle'),
    (0x01000A36, 'GPSAltitude', 'GPS Altitude', 'Alt', 'm', 1, 1, -100, 3000, -100, 3000, 'Location', 'Length'),
    (0x01000A37, 'GPSSatellitesInUse', 'GPS Satellites In Use', 'Sats', '', 0, 0, 0, 24, 4, 24, 'Location', 'Count'),
    (0x01000B10, 'LapTime', 'Lap Time', 'Lap', 's', 3, 0, 0, 300, 0, 300, 'Timing', 'Time'),
    (0x01000B11, 'LapNumber', 'Lap Number', 'LapN', '', 0, 0, 0, 100, 0, 100, 'Timing', 'Count'),
    (0x01000B12, 'LapDistance', 'Lap Distance', 'Dist', 'm', 0, 0, 0, 7000, 0, 7000, 'Timing', 'Length'),
    (0x01000B13, 'OdometerDistance', 'Odometer Distance', 'Odo', 'km', 1, 0, 0, 100000, 0, 100000, 'Vehicle', 'Length');

-- Several instances of one channel share a base identifier (and so the user's
-- unit, decimal and filter preferences); the index names the instance.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, units, dec_places, lowpass_frequency_hz,
                          display_min, display_max, warning_min, warning_max, category, quantity) VALUES
    (0x016E0050, 'TyrePressureFrontLeft', 'Tyre Pressure Front Left', 'TPFL', 'kPa', 0, 1, 0, 400, 150, 300, 'Tyres', 'Pressure'),
    (0x016F0050, 'TyrePressureFrontRight', 'Tyre Pressure Front Right', 'TPFR', 'kPa', 0, 1, 0, 400, 150, 300, 'Tyres', 'Pressure'),
    (0x01850050, 'TyrePressureRearLeft', 'Tyre Pressure Rear Left', 'TPRL', 'kPa', 0, 1, 0, 400, 150, 300, 'Tyres', 'Pressure'),
    (0x01860050, 'TyrePressureRearRight', 'Tyre Pressure Rear Right', 'TPRR', 'kPa', 0, 1, 0, 400, 150, 300, 'Tyres', 'Pressure'),
    (0x016E0051, 'TyreTemperatureFrontLeft', 'Tyre Temperature Front Left', 'TTFL', '°C', 0, 1, 0, 150, 60, 110, 'Tyres', 'Temperature'),
    (0x016F0051, 'TyreTemperatureFrontRight', 'Tyre Temperature Front Right', 'TTFR', '°C', 0, 1, 0, 150, 60, 110, 'Tyres', 'Temperature'),
    (0x01850051, 'TyreTemperatureRearLeft', 'Tyre Temperature Rear Left', 'TTRL', '°C', 0, 1, 0, 150, 60, 110, 'Tyres', 'Temperature'),
    (0x01860051, 'TyreTemperatureRearRight', 'Tyre Temperature Rear Right', 'TTRR', '°C', 0, 1, 0, 150, 60, 110, 'Tyres', 'Temperature'),
    (0x016E0091, 'DriveSpeedFrontFrontLeft', 'Wheel Speed Front Left', 'WSFL', 'km/h', 1, 5, 0, 350, 0, 320, 'Vehicle', 'Speed'),
    (0x016F0091, 'DriveSpeedFrontFrontRight', 'Wheel Speed Front Right', 'WSFR', 'km/h', 1, 5, 0, 350, 0, 320, 'Vehicle', 'Speed'),
    (0x01850091, 'DriveSpeedRearRearLeft', 'Wheel Speed Rear Left', 'WSRL', 'km/h', 1, 5, 0, 350, 0, 320, 'Vehicle', 'Speed'),
    (0x01860091, 'DriveSpeedRearRearRight', 'Wheel Speed Rear Right', 'WSRR', 'km/h', 1, 5, 0, 350, 0, 320, 'Vehicle', 'Speed'),
    (0x01010060, 'Lambda1', 'Lambda 1', 'Lam1', 'λ', 3, 10, 0.6, 1.4, 0.75, 1.2, 'Fuel', 'Ratio'),
    (0x01020060, 'Lambda2', 'Lambda 2', 'Lam2', 'λ', 3, 10, 0.6, 1.4, 0.75, 1.2, 'Fuel', 'Ratio'),
    (0x01030060, 'Lambda3', 'Lambda 3', 'Lam3', 'λ', 3, 10, 0.6, 1.4, 0.75, 1.2, 'Fuel', 'Ratio'),
    (0x01040060, 'Lambda4', 'Lambda 4', 'Lam4', 'λ', 3, 10, 0.6, 1.4, 0.75, 1.2, 'Fuel', 'Ratio');

-- Channels shown as words: their own enumeration text in either form.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, category, quantity, interpolate,
                          display_max, warning_max, enumeration_text, never_stale) VALUES
    (0x01000070, 'Gear', 'Gear', 'Gear', 'Driveline', 'Count', 0, 8, 8, NULL, 0),
    (0x01000B00, 'LoggingStatus', 'Logging Status', 'Log', 'System', 'State', 0, 3, 3,
        '0=Disabled;1=Armed;2=Logging;3=Idle', 1),
    (0x01000B01, 'IgnitionState', 'Ignition State', 'Ign', 'Electrical', 'State', 0, 3, 3,
        '0=Off;' || char(10) || '1=Accessory;' || char(10) || '2=Run;' || char(10) || '3=Crank', 1),
    (0x01000B02, 'TelemetryProviderStatus', 'Telemetry Provider Status', 'Tlm', 'System', 'State', 0, 3, 3,
        '[{"value":0,"name":"Disconnected","shortName":"Off"},{"value":1,"name":"Connecting","shortName":"Conn"},'
        || '{"value":2,"name":"Connected","shortName":"On"},{"value":3,"name":"Error","shortName":"Err"}]', 1),
    (0x01000B03, 'DBWPIDStatus', 'Drive By Wire PID Status', 'DBW', 'Engine', 'State', 0, 5, 5,
        '0=Off;1=Active;2=Limited;3=Fault;4=-Int Clamp;5=+Int Clamp', 0),
    (0x016E0B04, 'TyreLeakStatusFrontLeft', 'Tyre Leak Status Front Left', 'LeakFL', 'Tyres', 'State', 0, 3, 3,
        '0=No Leak, OK;1=Slow Leak;2=Fast Leak;3=Sensor Lost', 0);

-- Channels only some users may see.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, units, dec_places, lowpass_frequency_hz,
                          category, quantity, interpolate, enumeration_text, access_level) VALUES
    (0x01000080, 'ServiceIntervalRemaining', 'Service Interval Remaining', 'Svc', 'km', 0, 0, 'Vehicle', 'Length', 1, NULL, 1),
    (0x01000081, 'EngineMapSelection', 'Engine Map Selection', 'Map', '', 0, 0, 'Engine', 'Count', 0, NULL, 2),
    (0x01000082, 'KnockLevelCylinder1', 'Knock Level Cylinder 1', 'Knk1', 'dB', 1, 50, 'Engine', 'Level', 1, NULL, 3),
    (0x01000B50, 'CoprocessorStatus', 'Coprocessor Status', 'Cop', '', 0, 0, 'System', 'State', 0,
        '0=Booting;1=Running;2=Updating;3=Fault', 4);

-- Channels whose values are text.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, category, quantity, interpolate, never_stale) VALUES
    (0x41000B20, 'DriverName', 'Driver Name', 'Driver', 'Timing', 'Text', 0, 1),
    (0x41000B21, 'TrackName', 'Track Name', 'Track', 'Timing', 'Text', 0, 1),
    (0x41000B22, 'FirmwareVersion', 'Firmware Version', 'FW', 'System', 'Text', 0, 1);

-- The compile-error text of each maths expression, one instance per expression index 1 to 50.
WITH RECURSIVE expression (number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM expression WHERE number < 50)
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, category, quantity, interpolate)
SELECT 0x41000C00 | (number << 16), 'MathCompileError' || number, 'Math Compile Error ' || number,
       'MErr' || number, 'Maths', 'Text', 0
FROM expression;

-- Events.
INSERT INTO channel_rows (qualified_id, variable_name, name, abbreviation, category, quantity, interpolate) VALUES
    (0x21000B30, 'LapCompleted', 'Lap Completed', 'Lap', 'Timing', 'Event', 0),
    (0x21000B31, 'GearshiftUp', 'Gearshift Up', 'Up', 'Driveline', 'Event', 0),
    (0x21000B32, 'GearshiftDown', 'Gearshift Down', 'Down', 'Driveline', 'Event', 0),
    (0x21000B33, 'LoggingStarted', 'Logging Started', 'LogOn', 'System', 'Event', 0),
    (0x21000B34, 'LoggingStopped', 'Logging Stopped', 'LogOff', 'System', 'Event', 0),
    (0x21000B35, 'IMUCalibrationBegin', 'IMU Calibration Begin', 'IMUCal', 'Chassis', 'Event', 0),
    (0x21000B36, 'PitLaneEntry', 'Pit Lane Entry', 'PitIn', 'Timing', 'Event', 0),
    (0x21000B37, 'PitLaneExit', 'Pit Lane Exit', 'PitOut', 'Timing', 'Event', 0),
    -- An event that carries a text.
    (0x61000B40, 'AlarmRaised', 'Alarm Raised', 'Alarm', 'System', 'Text', 0);

INSERT INTO base (base_id, qualified_id, name, abbreviation, units, units_id, dec_places, interpolate,
                  lowpass_frequency_hz, is_event, is_string, is_runtime, display_min, display_max, warning_min,
                  warning_max, category, quantity, variable_name, enumeration_text, access_level, never_stale)
SELECT qualified_id & 65535, qualified_id, name, abbreviation, units,
       -- An unknown symbol reads as NULL and is refused by the NOT NULL column.
       CASE units WHEN '' THEN 0 ELSE (SELECT id FROM units WHERE symbol = channel_rows.units) END,
       dec_places, interpolate,
       lowpass_frequency_hz, (qualified_id >> 29) & 1, (qualified_id >> 30) & 1, 1, display_min, display_max,
       warning_min, warning_max, category, quantity, variable_name, enumeration_text, access_level, never_stale
FROM channel_rows
ORDER BY qualified_id & 65535, (qualified_id >> 16) & 255;

DROP TABLE channel_rows;
