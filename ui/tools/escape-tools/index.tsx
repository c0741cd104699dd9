import './escapeTools.css';
import { EscapeTools } from './EscapeTools';

export default EscapeTools;
