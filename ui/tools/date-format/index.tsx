import { DateFormatTranslator } from './DateFormatTranslator';

export default DateFormatTranslator;
