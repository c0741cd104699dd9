import { LineTools } from './LineTools';

export default LineTools;
