import { CodeFormatter } from './CodeFormatter';

export default CodeFormatter;
