import { SvgToCss } from './SvgToCss';

export default SvgToCss;
