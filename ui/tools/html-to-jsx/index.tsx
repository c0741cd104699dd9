import { HtmlToJsx } from './HtmlToJsx';

export default HtmlToJsx;
