import { DateDifference } from './DateDifference';

export default DateDifference;
