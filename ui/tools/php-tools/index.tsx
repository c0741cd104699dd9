import { PhpTools } from './PhpTools';

export default PhpTools;
