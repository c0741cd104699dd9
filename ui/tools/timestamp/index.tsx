import { TimestampConverter } from './TimestampConverter';

export default TimestampConverter;
