import { AiTextCleaner } from './AiTextCleaner';

export default AiTextCleaner;
