import { TimeZoneConverter } from './TimeZoneConverter';

export default TimeZoneConverter;
