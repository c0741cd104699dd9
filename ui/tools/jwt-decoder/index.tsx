import { JwtDecoder } from './JwtDecoder';

export default JwtDecoder;
