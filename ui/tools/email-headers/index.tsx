import { EmailHeaderAnalyzer } from './EmailHeaderAnalyzer';

export default EmailHeaderAnalyzer;
