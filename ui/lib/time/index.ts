export {
  zonedParts,
  wallClockToUtc,
  zoneOffsetMs,
  formatZoned,
  formatIsoLocal,
  formatWallClock,
  formatOffset,
  formatYear,
  calendarDaysBetween,
  shortZoneName,
  isValidTimeZone,
  supportedTimeZones,
  offeredTimeZones,
  resolveTimeZoneName,
  sameTimeZone,
  localTimeZoneName,
  LOCAL_TIME,
  type WallClock,
  type ZonedText,
} from './zones';
export { parseOffsetTerms, roundHalfUp, OFFSET_UNITS } from './offsets';
export {
  parseTimestampInput,
  readDateText,
  PARSE_ERROR,
  RANGE_ERROR,
  MAX_DATE_MS,
  type TimestampParse,
  type TimestampSource,
  type DateZone,
  type DateReading,
} from './parseTimestamp';
export { formatRelative } from './relative';
export { calendarInfo, isLeapYear, type CalendarInfo } from './calendar';
export {
  readWallDateTime,
  formatWallDate,
  formatWallDateTime,
  resolveWallTime,
  sameWallClock,
  daysInMonth,
  type WallTimeResolution,
} from './wallTime';
export { savedZones, useSavedZones, loadSavedZones, unknownZoneMessage, SAVED_ZONES_KEY } from './savedZones';
