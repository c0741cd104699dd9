import { EmailReader } from './EmailReader';

export default EmailReader;
